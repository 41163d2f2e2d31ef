#include "TCaseInsensitivePath.h"
