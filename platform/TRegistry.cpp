#include "TRegistry.h"
