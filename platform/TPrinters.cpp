/*
 * Answers which printer and paper to use, from QPrinterInfo, a chosen name and the system's paper
 * settings. ChosenPrinter holds that name for the whole process; SetCurrentPrinterName sets it and
 * CurrentPrinterName checks it against the known printers on each call.
 */
#include "TPrinters.h"

#include <QFile>
#include <QPrinterInfo>

namespace {

QString& ChosenPrinter() {
    static QString name;
    return name;
}

} // namespace

QString TPrinters::DefaultPrinterName() {
    return QPrinterInfo::defaultPrinterName();
}

bool TPrinters::DefaultPrinterAvailable() {
    return !DefaultPrinterName().isEmpty();
}

QString TPrinters::CurrentPrinterName() {
    // The choice is kept while its printer is gone, so it counts again once the printer returns.
    // An empty choice means the default printer.
    if (!ChosenPrinter().isEmpty() && !QPrinterInfo::printerInfo(ChosenPrinter()).isNull())
        return ChosenPrinter();
    return DefaultPrinterName();
}

void TPrinters::SetCurrentPrinterName(const QString& name) {
    ChosenPrinter() = name;
}

QPageSize TPrinters::PaperOfName(const QString& name) {
    const QString key = name.trimmed().toLower();
    static const QList<std::pair<QString, QPageSize::PageSizeId>> papers{
        {QStringLiteral("a3"), QPageSize::A3},
        {QStringLiteral("a4"), QPageSize::A4},
        {QStringLiteral("a5"), QPageSize::A5},
        {QStringLiteral("b5"), QPageSize::B5},
        {QStringLiteral("letter"), QPageSize::Letter},
        {QStringLiteral("legal"), QPageSize::Legal},
        {QStringLiteral("executive"), QPageSize::Executive}};
    for (const auto& [paper, id] : papers)
        if (paper == key)
            return QPageSize(id);
    return QPageSize(QPageSize::A4);
}

QPageSize TPrinters::DefaultPaperSize() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    QString name = qEnvironmentVariable("PAPERSIZE");
    // A blank PAPERSIZE counts as unset, but an unknown name in it gives A4 without a look at the
    // file.
    if (name.trimmed().isEmpty()) {
        QFile file(QStringLiteral("/etc/papersize"));
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.read(4096).split('\n'))
                if (!line.trimmed().isEmpty() && !line.trimmed().startsWith('#')) {
                    name = QString::fromLatin1(line.trimmed());
                    break;
                }
    }
    // name is still blank when neither source named a paper, and PaperOfName turns that into A4.
    return PaperOfName(name);
}
