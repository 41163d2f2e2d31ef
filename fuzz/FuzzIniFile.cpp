// Feeds arbitrary bytes to the INI service as a file: every read must stay within its limits,
// one write must change only the entry it writes, and the rewritten file has one line-end
// style.
#include "fuzz/FuzzSupport.h"
#include "platform/EIniFileException.h"
#include "platform/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>

namespace {

struct TRead {
    QString Section;
    QString Key;
    QString Value;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Memory-backed when possible: every write syncs the file to disk.
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                                    ? QStringLiteral("/dev/shm/fuzz_ini-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/fuzz_ini-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("fuzz.ini"));
    WriteFuzzFile(path, QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                static_cast<qsizetype>(size)));
    const TIniFile ini(path);

    QList<TRead> reads;
    const QStringList sections = ini.ReadSections();
    for (const QString& section : sections.mid(0, 8)) {
        FuzzCheck(ini.SectionExists(section));
        for (const QString& key : ini.ReadSection(section).mid(0, 8)) {
            FuzzCheck(ini.ValueExists(section, key));
            const QString value = ini.ReadString(section, key, QStringLiteral("\x01"));
            FuzzCheck(value.size() <= TIniFile::MaxValueLength);
            ini.ReadInteger(section, key, 0);
            ini.ReadBool(section, key, false);
            reads.append({section, key, value});
        }
    }
    FuzzCheck(ini.ReadString(QStringLiteral("no such section \x02"), QStringLiteral("k"),
                             QStringLiteral("d")) == QStringLiteral("d"));

    const QString section =
        sections.isEmpty() ? QStringLiteral("Fuzz") : sections[qsizetype(size) % sections.size()];
    const QString key = QStringLiteral("FuzzKey");
    const QString value = QStringLiteral("\"written\", \"value\"");
    try {
        ini.WriteString(section, key, value);
    } catch (const EIniFileException&) {
        return 0; // a name this file cannot hold (a line break in it): refused, nothing written
    }
    FuzzCheck(ini.ReadString(section, key) == QStringLiteral("written\", \"value"));
    for (const TRead& read : reads) {
        if (read.Section.compare(section, Qt::CaseInsensitive) == 0 &&
            read.Key.compare(key, Qt::CaseInsensitive) == 0)
            continue;
        FuzzCheck(ini.ReadString(read.Section, read.Key, QStringLiteral("\x01")) == read.Value);
    }
    FuzzCheck(ini.ReadSections().size() >= sections.size());

    // A rewritten UTF-8 file has one line-end style: that of its first line end.
    QFile written(path);
    FuzzCheck(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        const qsizetype first = bytes.indexOf('\n') < 0 ? bytes.indexOf('\r')
                                : bytes.indexOf('\r') < 0
                                    ? bytes.indexOf('\n')
                                    : std::min(bytes.indexOf('\n'), bytes.indexOf('\r'));
        const bool crlf = first >= 0 && bytes.mid(first, 2) == "\r\n";
        const char end = first >= 0 ? bytes[first] : '\n';
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != '\r' && bytes[i] != '\n')
                continue;
            if (crlf) {
                FuzzCheck(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n');
                ++i;
            } else {
                FuzzCheck(bytes[i] == end);
            }
        }
    }
    return 0;
}
