#include "PathRoutines.h"
