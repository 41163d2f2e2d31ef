#include "CommonForms.h"
