#include "TPngDecoder.h"
