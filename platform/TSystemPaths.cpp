#include "TSystemPaths.h"
