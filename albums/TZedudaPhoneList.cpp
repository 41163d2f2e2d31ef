#include "TZedudaPhoneList.h"

#include "PhoneListScrambling.h"
#include "common/PathRoutines.h"
#include "platform/TCaseInsensitivePath.h"
#include "slideshow/StoredNames.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace {

QStringList DecodeLines(const QByteArray& text) {
    QStringList lines;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << DecodeStoredName(line);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A size part that is not a whole number counts as 0; so does a negative one, which no
// screen has.
int SizePart(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

bool LessIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

bool IsUserDevice(const TZedudaPhone& phone) {
    return !phone.Name.isEmpty() && phone.Name.startsWith(u'<');
}

QString SizeLine(const TZedudaPhone& phone) {
    return QStringLiteral("Format=%1*%2").arg(phone.PhotoWidth).arg(phone.PhotoHeight);
}

} // namespace

TZedudaPhoneList::TZedudaPhoneList(const QString& folder)
    : FFolder(folder) {}

QString TZedudaPhoneList::PhoneListFile() const {
    return TCaseInsensitivePath::Resolve(JoinPath(FFolder, QLatin1String(PhoneListFileName)));
}

QString TZedudaPhoneList::CustomFile() const {
    return TCaseInsensitivePath::Resolve(JoinPath(FFolder, QLatin1String(CustomFileName)));
}

bool TZedudaPhoneList::Load() {
    FErrorText.clear();
    QStringList lines;
    QFile list(PhoneListFile());
    if (list.open(QIODevice::ReadOnly))
        lines = DecodeLines(UnscramblePhoneList(list.readAll()));
    else
        FErrorText = QStringLiteral("Cannot read the mobile phone list %1: %2")
                         .arg(list.fileName(), list.errorString());
    QFile custom(CustomFile());
    QStringList customLines;
    if (custom.open(QIODevice::ReadOnly))
        customLines = DecodeLines(custom.readAll());
    if (!FErrorText.isEmpty()) // still offer the user's own devices
        lines = QStringList{QStringLiteral("[START BRAND]"), QStringLiteral("[END BRAND]")};
    Parse(lines + customLines);
    return FErrorText.isEmpty();
}

void TZedudaPhoneList::Parse(const QStringList& lines) {
    FBrands.clear();
    FDevices.clear();
    qsizetype at = 0;
    while (at < lines.size() &&
           lines[at].trimmed().compare(u"[START BRAND]", Qt::CaseInsensitive) != 0)
        ++at;
    for (++at;
         at < lines.size() && lines[at].trimmed().compare(u"[END BRAND]", Qt::CaseInsensitive) != 0;
         ++at)
        if (!lines[at].trimmed().isEmpty())
            FBrands << lines[at].trimmed();
    std::stable_sort(FBrands.begin(), FBrands.end(), LessIgnoringCase);
    if (!FBrands.isEmpty())
        FBrands.last() = QLatin1String(OtherBrand);
    else
        FBrands << QLatin1String(OtherBrand); // the user's own devices are always offered

    int width = 0;
    int height = 0;
    for (++at; at < lines.size(); ++at) {
        const QString& line = lines[at];
        if (line.contains(u"format", Qt::CaseInsensitive)) {
            const qsizetype equals = line.indexOf(u'=');
            const qsizetype star = line.indexOf(u'*');
            width = star < 0 ? 0 : SizePart(line.mid(equals + 1, star - equals - 1));
            height = star < 0 ? 0 : SizePart(line.mid(star + 1));
        } else if (!line.trimmed().isEmpty()) {
            FDevices.append(TZedudaPhone{line, width, height});
        }
    }
}

QStringList TZedudaPhoneList::DeviceNamesOfBrand(int brand) const {
    if (brand < 0 || brand >= FBrands.size())
        return {};
    const bool other = brand == FBrands.size() - 1;
    // "<Other>" without its first and last character.
    const QString brandText =
        (other ? QStringLiteral("Other") : FBrands[brand]).trimmed().toUpper();
    QStringList names;
    for (const TZedudaPhone& phone : FDevices)
        if (!phone.Name.isEmpty() && phone.Name.toUpper().contains(brandText))
            names << phone.DisplayName();
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    if (other)
        names.prepend(QLatin1String(AddEntry));
    return names;
}

int TZedudaPhoneList::FindByDisplayName(const QString& displayName) const {
    for (qsizetype i = 0; i < FDevices.size(); ++i)
        if (!FDevices[i].Name.isEmpty() && FDevices[i].DisplayName() == displayName)
            return int(i);
    return -1;
}

bool TZedudaPhoneList::AddDevice(const QString& name, int width, int height) {
    const TZedudaPhone phone{QLatin1String(OtherBrand) + QStringLiteral(" - ") + name,
                             std::clamp(width, 0, MaxPhotoSide),
                             std::clamp(height, 0, MaxPhotoSide)};
    FDevices.append(phone);
    QStringList lines;
    QFile custom(CustomFile());
    if (custom.open(QIODevice::ReadOnly))
        lines = DecodeLines(custom.readAll());
    custom.close();
    lines << SizeLine(phone) << phone.Name;
    return WriteCustomLines(lines);
}

void TZedudaPhoneList::DeleteDevice(int index) {
    if (index >= 0 && index < FDevices.size())
        FDevices[index].Name.clear();
}

bool TZedudaPhoneList::SaveCustomDevices() const {
    QStringList lines;
    for (const TZedudaPhone& phone : FDevices)
        if (IsUserDevice(phone))
            lines << SizeLine(phone) << phone.Name;
    // With no user device left the file is still rewritten (empty), or a deleted last
    // device would come back at the next start.
    if (lines.isEmpty() && !QFile::exists(CustomFile()))
        return true;
    return WriteCustomLines(lines);
}

bool TZedudaPhoneList::WriteCustomLines(const QStringList& lines) const {
    QSaveFile file(CustomFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString& line : lines)
        file.write(line.toUtf8() + "\r\n");
    return file.commit();
}
