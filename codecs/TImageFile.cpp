#include "TImageFile.h"
