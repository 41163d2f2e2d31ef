#include "TBmpFile.h"
