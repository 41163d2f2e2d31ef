#include "ImageFileRoutines.h"
