#include "PictureFitting.h"
