#include "TPrinters.h"

#include <QPrinterInfo>

QString TPrinters::DefaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

bool TPrinters::DefaultPrinterAvailable() {
    return !DefaultPrinterName().isEmpty();
}
