#include "SystemRoutines.h"
