// Feeds arbitrary text to the screensaver's photo list splitting (the [Config] Files value of
// VELMORAX.INI): it must end, and a list written as the main program writes it (each item
// quoted, inner quotes doubled, comma separated, outer quotes taken off by the INI reader)
// must come back item for item.
#include "fuzz/FuzzSupport.h"
#include "screensaver/ScreensaverRules.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString value =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList items = SplitFileList(value);
    FuzzCheck(!items.isEmpty());

    QStringList paths = value.split(u'\n');
    for (QString& path : paths)
        path.remove(QChar(0));
    QStringList quoted;
    for (const QString& path : paths)
        quoted << u'"' + QString(path).replace(u'"', QStringLiteral("\"\"")) + u'"';
    const QString written = quoted.join(u',');
    FuzzCheck(SplitFileList(written.mid(1, written.size() - 2)) == paths);
    return 0;
}
