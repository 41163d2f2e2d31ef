#include "TSystemSettings.h"
