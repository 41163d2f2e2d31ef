/*
 * Builds the device list from the shipped file and the user's own file, and keeps the latter up to
 * date. Load turns both into lines and hands them to Parse, which fills FBrands and FDevices.
 * AddDevice writes to the custom file at once, whereas DeleteDevice only blanks the entry and
 * notes it in FDeleted until SaveCustomDevices takes it out of the file. Both writing methods hold
 * the file's lock from reading to writing, so that a change made by another running program is not
 * lost.
 */
#include "TZedudaPhoneList.h"

#include "PhoneListScrambling.h"
#include "codecs/TPictureLimits.h"
#include "common/PathRoutines.h"
#include "platform/TAtomicFile.h"
#include "platform/TCaseInsensitivePath.h"
#include "platform/TFileLock.h"
#include "platform/TRegularFile.h"
#include "slideshow/StoredNames.h"

#include <QFileInfo>
#include <algorithm>

namespace {

QStringList DecodeLines(const QByteArray& text) {
    QStringList lines;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << DecodeStoredName(line);
    }
    // Text that ends in a line break splits into one piece too many: "a\r\nb\r\n" gives "a", "b"
    // and "". Only that last piece goes; other blank lines stay, because the custom file is read
    // by position.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A size part that is not a whole number counts as 0; so does a negative one, which no
// screen has.
int SizePart(const QString& text) {
    bool ok = false;
    // toInt also fails on a number too large for an int, which then counts as 0.
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

bool LessIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// The leading "<" comes from the "<Other> - " that AddDevice puts before each name.
bool IsUserDevice(const TZedudaPhone& phone) {
    return !phone.Name.isEmpty() && phone.Name.startsWith(u'<');
}

QString SizeLine(const TZedudaPhone& phone) {
    return QStringLiteral("Format=%1*%2").arg(phone.PhotoWidth).arg(phone.PhotoHeight);
}

// The text after the first "=" up to the first "*" is the width, after the "*" the height.
void ReadSizeLine(const QString& line, int& width, int& height) {
    // "Format=128*160" gives 128 and 160. Without a "=" the index is -1, so the width is read from
    // the start of the line; without a "*" both sides are 0.
    const qsizetype equals = line.indexOf(u'=');
    const qsizetype star = line.indexOf(u'*');
    width = star < 0 ? 0 : SizePart(line.mid(equals + 1, star - equals - 1));
    height = star < 0 ? 0 : SizePart(line.mid(star + 1));
}

// No photo of a device may be larger than a picture the suite can hold: resizing a photo to
// it would be refused, or worse.
bool WithinPictureLimits(int width, int height) {
    // Two zeros pass, so a device whose size line could not be understood is still listed.
    return (width == 0 && height == 0) || TPictureLimits::Allowed(width, height);
}

// The sizes count too, since two devices may share a name.
bool SameDevice(const TZedudaPhone& a, const TZedudaPhone& b) {
    return a.Name == b.Name && a.PhotoWidth == b.PhotoWidth && a.PhotoHeight == b.PhotoHeight;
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

bool TZedudaPhoneList::ReadCustomLines(QStringList& lines) {
    lines.clear();
    const QString path = CustomFile();
    // A missing file is a success with no lines, an unreadable one a failure. Callers that write
    // afterwards depend on the difference: taking an unreadable file as empty would wipe out the
    // devices in it.
    if (!QFileInfo::exists(path))
        return true; // no user device yet
    QByteArray bytes;
    QString reason;
    if (!TRegularFile::ReadAll(path, bytes, reason)) {
        FErrorText = QStringLiteral("Cannot read your mobile phones %1: %2").arg(path, reason);
        return false;
    }
    lines = DecodeLines(bytes);
    return true;
}

bool TZedudaPhoneList::WriteCustomLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    if (TAtomicFile::Write(CustomFile(), bytes))
        return true;
    FErrorText = QStringLiteral("Unable to write to %1").arg(CustomFile());
    return false;
}

bool TZedudaPhoneList::Load() {
    FDeleted.clear();
    // Collected apart because ReadCustomLines puts its own message in FErrorText, which is set to
    // the joined text at the end.
    QStringList errors;
    // Stands in when the shipped list cannot be read: an empty brand block, from which Parse makes
    // the single brand "<Other>".
    QStringList lines{QStringLiteral("[START BRAND]"), QStringLiteral("[END BRAND]")};
    QByteArray list;
    QString reason;
    if (TRegularFile::ReadAll(PhoneListFile(), list, reason))
        lines = DecodeLines(UnscramblePhoneList(list));
    else // the user's own devices are still offered
        errors << QStringLiteral("Cannot read the mobile phone list %1: %2")
                      .arg(PhoneListFile(), reason);
    QStringList customLines;
    {
        // The block ends the lock as soon as the lines are read; parsing works on the copy.
        const TFileLock lock(CustomFile(), TFileLock::TMode::Shared); // without one, read anyway
        if (!ReadCustomLines(customLines))
            errors << FErrorText;
    }
    Parse(lines, customLines);
    FErrorText = errors.join(u'\n');
    return errors.isEmpty();
}

void TZedudaPhoneList::Parse(const QStringList& lines, const QStringList& customLines) {
    FBrands.clear();
    FDevices.clear();
    qsizetype at = 0;
    // Lines before the brand block are skipped. Without a start mark the index runs past the end,
    // and the loops below find neither brands nor shipped devices.
    while (at < lines.size() &&
           lines[at].trimmed().compare(u"[START BRAND]", Qt::CaseInsensitive) != 0)
        ++at;
    for (++at;
         at < lines.size() && lines[at].trimmed().compare(u"[END BRAND]", Qt::CaseInsensitive) != 0;
         ++at)
        if (!lines[at].trimmed().isEmpty())
            FBrands << lines[at].trimmed();
    std::stable_sort(FBrands.begin(), FBrands.end(), LessIgnoringCase);
    // The brand that sorts last gives up its place, so "Beta", "alpha", "Gamma" becomes "alpha",
    // "Beta", "<Other>". DeviceNamesOfBrand relies on "<Other>" being last.
    if (!FBrands.isEmpty())
        FBrands.last() = QLatin1String(OtherBrand);
    else
        FBrands << QLatin1String(OtherBrand); // the user's own devices are always offered

    // A size line holds for each name below it until the next size line, so these live outside the
    // loop. Names before the first one get 0 by 0.
    int width = 0;
    int height = 0;
    for (++at; at < lines.size(); ++at) {
        const QString& line = lines[at];
        if (line.contains(u"format", Qt::CaseInsensitive))
            ReadSizeLine(line, width, height);
        else if (!line.trimmed().isEmpty() && WithinPictureLimits(width, height))
            FDevices.append(TZedudaPhone{line, width, height});
    }
    // The custom file is pairs by position: a size line, then the name, whatever it holds.
    for (qsizetype pair = 0; pair + 1 < customLines.size(); pair += 2) {
        // Each pair sets both sides anew, so no size carries over from the shipped list. A last
        // line without a partner is left out by the loop's bound.
        ReadSizeLine(customLines[pair], width, height);
        const QString& name = customLines[pair + 1];
        if (!name.trimmed().isEmpty() && WithinPictureLimits(width, height))
            FDevices.append(TZedudaPhone{name, width, height});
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
    // A device belongs to a brand when its full name contains the brand's text in any case, so it
    // can appear under several brands. Names blanked by DeleteDevice are passed over.
    for (const TZedudaPhone& phone : FDevices)
        if (!phone.Name.isEmpty() && phone.Name.toUpper().contains(brandText))
            names << phone.DisplayName();
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    // Added after the sort, which would otherwise move it among the names.
    if (other)
        names.prepend(QLatin1String(AddEntry));
    return names;
}

// The comparison respects case, and the index returned is the one DeleteDevice takes. It stays
// valid across deletions, as entries are blanked and not removed.
int TZedudaPhoneList::FindByDisplayName(const QString& displayName) const {
    for (qsizetype i = 0; i < FDevices.size(); ++i)
        if (!FDevices[i].Name.isEmpty() && FDevices[i].DisplayName() == displayName)
            return int(i);
    return -1;
}

bool TZedudaPhoneList::AddDevice(const QString& name, int width, int height) {
    FErrorText.clear();
    // "Beach" with 800 by -5 is stored as "<Other> - Beach" with 640 by 0.
    const TZedudaPhone phone{QLatin1String(OtherBrand) + QStringLiteral(" - ") + name,
                             std::clamp(width, 0, MaxPhotoSide),
                             std::clamp(height, 0, MaxPhotoSide)};
    const TFileLock lock(CustomFile());
    // Without the lock the file is not even read, as another program may be about to replace it.
    if (!lock.Locked()) {
        FErrorText = lock.ErrorText();
        return false;
    }
    QStringList lines;
    if (!ReadCustomLines(lines))
        return false;
    if (lines.size() % 2 != 0)
        lines.removeLast(); // half a pair would shift every pair after it
    lines << SizeLine(phone) << phone.Name;
    if (!WriteCustomLines(lines))
        return false;
    // Appended only after the write has succeeded, so a failed call leaves the list as it was.
    FDevices.append(phone);
    return true;
}

void TZedudaPhoneList::DeleteDevice(int index) {
    if (index < 0 || index >= FDevices.size() || FDevices[index].Name.isEmpty())
        return;
    // The copy must be taken before the name is cleared, because SaveCustomDevices finds the
    // device in the file by its name and size.
    if (IsUserDevice(FDevices[index]))
        FDeleted.append(FDevices[index]);
    FDevices[index].Name.clear();
}

bool TZedudaPhoneList::SaveCustomDevices() {
    FErrorText.clear();
    if (FDeleted.isEmpty())
        return true; // every device added in this run is in the file already
    const TFileLock lock(CustomFile());
    if (!lock.Locked()) {
        FErrorText = lock.ErrorText();
        return false;
    }
    QStringList lines;
    if (!ReadCustomLines(lines))
        return false;
    // A working copy, from which each match is removed: a device stored twice but deleted once
    // loses only one pair. FDeleted itself is emptied after a successful write, so a failed save
    // can be tried again.
    QList<TZedudaPhone> deleted = FDeleted;
    QStringList kept;
    for (qsizetype pair = 0; pair + 1 < lines.size(); pair += 2) {
        TZedudaPhone phone{lines[pair + 1], 0, 0};
        // The size is compared as numbers, not as text, so a line with extra blanks around them
        // still matches.
        ReadSizeLine(lines[pair], phone.PhotoWidth, phone.PhotoHeight);
        const auto found = std::find_if(deleted.begin(), deleted.end(), [&](const TZedudaPhone& d) {
            return SameDevice(d, phone);
        });
        if (found != deleted.end())
            deleted.erase(found);
        else
            kept << lines[pair] << lines[pair + 1];
    }
    // With no user device left the file is still rewritten (empty), or a deleted last
    // device would come back at the next start.
    if (!WriteCustomLines(kept))
        return false;
    FDeleted.clear();
    return true;
}
