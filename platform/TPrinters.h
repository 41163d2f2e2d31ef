#pragma once

#include <QString>

// The default printer as CUPS reports it.
class TPrinters {
public:
    static QString DefaultPrinterName(); // empty when none
    static bool DefaultPrinterAvailable();
};
