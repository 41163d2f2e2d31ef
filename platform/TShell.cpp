#include "TShell.h"
