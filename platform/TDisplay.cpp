#include "TDisplay.h"
