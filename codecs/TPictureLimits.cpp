#include "TPictureLimits.h"
