#include "TJpegDecoder.h"
