/*
 * Keeps the program's options as text values in one INI file. Single values pass through Read and
 * Write, while setters of several keys and the tip switch use TIniFile directly; the file name is
 * looked up again for each access. Getters turn missing or unreadable text into a default, and
 * only the current album is written back when unset. Two notations for switches exist side by
 * side, 1/0 for the report and -1/0 for [Explore], so each getter has to stay matched to its
 * setter.
 */
#include "TSettings.h"

#include "IniRoutines.h"
#include "PathRoutines.h"
#include "ProgramValues.h"
#include "platform/TCaseInsensitivePath.h"
#include "platform/TIniFile.h"

#include <algorithm>

namespace {

const QString AlbumsSection = QStringLiteral("Albums");
const QString ExploreSection = QStringLiteral("Explore");
const QString ExplorerSection = QStringLiteral("Explorer");
const QString PrinterSection = QStringLiteral("printer");
const QString ScreenModeSection = QStringLiteral("screenmode");
const QString StartupSection = QStringLiteral("Startup");
const QString ReopenSection = QStringLiteral("Reopen");

constexpr int DefaultDisplay = 2;
constexpr int MaxFavorites = 21;
const QChar FavoritesSeparator = QLatin1Char(';');

// Blanks around the number are accepted, so " 3 " gives 3. Empty text, "12px" or a number too
// large for int gives the default.
int ToInt(const QString& value, int defaultValue) {
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

// Only the value 1 switches a report option on: "2" or "true" read as off.
bool IsOne(const QString& value) {
    return ToInt(value, 0) == 1;
}

// The counterpart of IsOne. The -1 that the [Explore] switches use for "on" would be read back as
// off here.
QString OneOrZero(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Shared by ReopenFiles and SetReopenFiles, so that both use the same keys: index 0 gives
// "Filename0".
QString ReopenKey(int index) {
    return QStringLiteral("Filename") + QString::number(index);
}

} // namespace

TSettings::TSettings()
    : FProgramFolder(ProgramFolder()) {}

TSettings::TSettings(QString programFolder)
    : FProgramFolder(std::move(programFolder)) {}

QString TSettings::FileName() const {
    // A "joliq.ini" brought from elsewhere is the same file.
    return TCaseInsensitivePath::Resolve(JoinPath(FProgramFolder, QStringLiteral("Joliq.ini")));
}

QString TSettings::Read(const QString& section, const QString& key) const {
    return IniReadString(FileName(), section, key);
}

void TSettings::Write(const QString& section, const QString& key, const QString& value) const {
    IniWriteString(FileName(), section, key, value);
}

// [Albums]

QString TSettings::Album() const {
    return Read(AlbumsSection, QStringLiteral("album"));
}

void TSettings::SetAlbum(const QString& albumFolder) const {
    Write(AlbumsSection, QStringLiteral("album"), albumFolder);
}

// Although const, this can write to the file, so a caller that only wants to read must still be
// ready for EIniFileException.
QString TSettings::CurrentAlbumWithDefault() const {
    QString album = Album();
    if (album.isEmpty()) {
        album = DefaultAlbum();
        SetAlbum(album);
    }
    return album;
}

// The slash is added after the lookup, so the result has the same form as a stored album path.
QString TSettings::DefaultAlbum() const {
    // An existing "Album1" (as older installations spell it) is the default album.
    return TCaseInsensitivePath::Resolve(
               JoinPath(FProgramFolder, QStringLiteral("Albums/album1"))) +
           QLatin1Char('/');
}

// [Explore]

QString TSettings::ExploreDirectory() const {
    const QString folder = Read(ExploreSection, QStringLiteral("Directory"));
    return folder.isEmpty() ? MyPicturesFolder() : folder;
}

void TSettings::SetExploreDirectory(const QString& folder) const {
    Write(ExploreSection, QStringLiteral("Directory"), folder);
}

int TSettings::ExploreDisplay() const {
    const int code = ToInt(Read(ExploreSection, QStringLiteral("Display")), DefaultDisplay);
    // A stored "7" or "-1" gives 2, just as missing text does.
    return code >= 0 && code <= 4 ? code : DefaultDisplay;
}

// The code is stored unchecked; one outside 0..4 comes back from ExploreDisplay as the default.
void TSettings::SetExploreDisplay(int code) const {
    Write(ExploreSection, QStringLiteral("Display"), QString::number(code));
}

int TSettings::ThumbnailSizeOfCode(int code) {
    static constexpr int Sizes[] = {40, 75, 100, 170, 550};
    // The limits must follow the length of Sizes, since the code is used as its index. Code 7 is
    // replaced by 2 and gives 100.
    if (code < 0 || code > 4)
        code = DefaultDisplay;
    return Sizes[code];
}

namespace {

// Written as -1/0; a hand-written "true" or "1" also counts. Only a zero number or "false"
// is false, anything unreadable keeps the default (true).
bool TrueUnlessOff(const QString& text) {
    const QString value = text.trimmed();
    if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Both parts are needed: empty text fails to convert and leaves number at 0, yet must count as
    // true. "0" and "0.0" convert to zero and give false; "-1" gives true.
    return !(ok && number == 0.0);
}

} // namespace

bool TSettings::ExploreDisplayName() const {
    return TrueUnlessOff(Read(ExploreSection, QStringLiteral("DisplayName")));
}

bool TSettings::ThumbnailCache() const {
    return TrueUnlessOff(Read(ExploreSection, QStringLiteral("ThumbnailCache")));
}

void TSettings::SetThumbnailCache(bool use) const {
    Write(ExploreSection, QStringLiteral("ThumbnailCache"),
          use ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TSettings::SetExploreDisplayName(bool show) const {
    Write(ExploreSection, QStringLiteral("DisplayName"),
          show ? QStringLiteral("-1") : QStringLiteral("0"));
}

// [Explorer]

QStringList TSettings::ExplorerFavorites() const {
    // Skipping empty parts makes "a;;b" two folders and an empty value no folders at all, which
    // then leads to the pictures folder.
    const QStringList folders = Read(ExplorerSection, QStringLiteral("Favorites"))
                                    .split(FavoritesSeparator, Qt::SkipEmptyParts);
    return folders.isEmpty() ? QStringList{MyPicturesFolder()} : folders;
}

void TSettings::SetExplorerFavorites(const QStringList& folders) const {
    QStringList kept;
    for (const QString& folder : folders) {
        // The limit counts the folders kept, not those passed in, so empty names use up no place.
        // Folders after the twenty-first are dropped without notice.
        if (kept.size() == MaxFavorites)
            break;
        if (!folder.isEmpty())
            kept.append(folder);
    }
    Write(ExplorerSection, QStringLiteral("Favorites"), kept.join(FavoritesSeparator));
}

// [printer]

TSettings::TReportSettings TSettings::Report() const {
    TReportSettings report;
    // Passed on as stored, without a range check, unlike the number of images below.
    report.Orientation = ToInt(Read(PrinterSection, QStringLiteral("orientation")), 0);
    // Zero or fewer photos per sheet would lay out nothing (and divide by zero).
    report.ImagesPerPage =
        std::max(1, ToInt(Read(PrinterSection, QStringLiteral("imagesperpage")), 1));
    // These four use IsOne, so a missing key leaves the option off.
    report.Stretch = IsOne(Read(PrinterSection, QStringLiteral("stretch")));
    report.Scale = IsOne(Read(PrinterSection, QStringLiteral("scale")));
    report.DrawImageName = IsOne(Read(PrinterSection, QStringLiteral("drawimagename")));
    report.DrawFrame = IsOne(Read(PrinterSection, QStringLiteral("drawframe")));
    return report;
}

void TSettings::SetReport(const TReportSettings& report) const {
    // All six values go out in one call, so a report setup is not spread over several rewrites of
    // the file.
    TIniFile(FileName())
        .WriteStrings(PrinterSection,
                      {{QStringLiteral("orientation"), QString::number(report.Orientation)},
                       {QStringLiteral("imagesperpage"), QString::number(report.ImagesPerPage)},
                       {QStringLiteral("stretch"), OneOrZero(report.Stretch)},
                       {QStringLiteral("scale"), OneOrZero(report.Scale)},
                       {QStringLiteral("drawimagename"), OneOrZero(report.DrawImageName)},
                       {QStringLiteral("drawframe"), OneOrZero(report.DrawFrame)}});
}

// [screenmode]

TSettings::TScreenMode TSettings::ScreenMode() const {
    TScreenMode mode;
    // A missing or unreadable width becomes 0, which callers take as no mode to restore.
    mode.Width = ToInt(Read(ScreenModeSection, QStringLiteral("pixelwidth")), 0);
    mode.Height = ToInt(Read(ScreenModeSection, QStringLiteral("pixelheight")), 0);
    mode.BitsPerPixel = ToInt(Read(ScreenModeSection, QStringLiteral("bitsperpel")), 0);
    return mode;
}

void TSettings::SetScreenMode(const TScreenMode& mode) const {
    TIniFile(FileName())
        .WriteStrings(ScreenModeSection,
                      {{QStringLiteral("pixelwidth"), QString::number(mode.Width)},
                       {QStringLiteral("pixelheight"), QString::number(mode.Height)},
                       {QStringLiteral("bitsperpel"), QString::number(mode.BitsPerPixel)}});
}

// [Startup]

bool TSettings::ShowTip() const {
    // Uses the typed boolean of TIniFile instead of TrueUnlessOff; SetShowTip writes through the
    // matching WriteBool.
    return TIniFile(FileName()).ReadBool(StartupSection, QStringLiteral("ShowTip"), true);
}

void TSettings::SetShowTip(bool show) const {
    TIniFile(FileName()).WriteBool(StartupSection, QStringLiteral("ShowTip"), show);
}

// [Reopen]

QStringList TSettings::ReopenFiles() const {
    QStringList files;
    // Gaps close up on reading: if only Filename0 and Filename2 are filled, they become entries 0
    // and 1, so a position in the list need not be the key number.
    for (int i = 0; i < ReopenKeyCount; ++i) {
        const QString file = Read(ReopenSection, ReopenKey(i));
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

void TSettings::SetReopenFiles(const QStringList& files) const {
    // One rewrite of the file for all ten keys, not ten.
    TIniFile::TEntries entries;
    // With three files, keys 3 to 9 are emptied so that no older names remain behind the new list.
    // Files after the tenth are ignored.
    for (int i = 0; i < ReopenKeyCount; ++i)
        entries.append({ReopenKey(i), i < files.size() ? files.at(i) : QString()});
    TIniFile(FileName()).WriteStrings(ReopenSection, entries);
}
