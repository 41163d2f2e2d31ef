#pragma once

#include <QPageSize>
#include <QString>

// The printers CUPS reports. The current printer is the one the user chose in the report
// options for this session; until then the default one.
class TPrinters {
public:
    static QString DefaultPrinterName(); // empty when none
    static bool DefaultPrinterAvailable();
    static QString CurrentPrinterName(); // empty when no printer is known
    static void SetCurrentPrinterName(const QString& name);
    // The system's default paper: the default printer's, else PAPERSIZE or /etc/papersize,
    // else A4.
    static QPageSize DefaultPaperSize();
    // Paper named as libpaper names it ("a4", "letter", ...); A4 for a name it does not know.
    static QPageSize PaperOfName(const QString& name);
};
