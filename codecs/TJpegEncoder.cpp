#include "TJpegEncoder.h"
