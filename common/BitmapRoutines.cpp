#include "BitmapRoutines.h"
