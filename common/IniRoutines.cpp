#include "IniRoutines.h"
