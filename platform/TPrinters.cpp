#include "TPrinters.h"
