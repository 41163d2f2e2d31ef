#include "PhotoInfo.h"
