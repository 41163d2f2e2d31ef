#include "TSettings.h"
