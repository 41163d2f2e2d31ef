/*
 * Reads and writes the player's settings, going back to the file for each value. Defaults and
 * limits are applied while reading, so the display time and the table index come back usable
 * whatever the file holds. Colours arrive in two forms: an index into the fixed table, or a packed
 * number that FromColorValue takes apart.
 */
#include "TPlayerSettings.h"

#include "platform/TCaseInsensitivePath.h"
#include "platform/TIniFile.h"

#include <array>

namespace {

const QString Options = QStringLiteral("options");
const QString Destination = QStringLiteral("destination");

// The settings file stores positions in this table, so reordering it would change the colour of
// existing settings. Black has to stay first, as index 0 is also the fallback.
constexpr std::array<QRgb, TPlayerSettings::ColorCount> ColorTable{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

} // namespace

TPlayerSettings::TPlayerSettings(QString folder)
    : FFolder(std::move(folder)) {}

QString TPlayerSettings::FileName() const {
    return TCaseInsensitivePath::Resolve(FFolder + QStringLiteral("/DiaJOLIQ.ini"));
}

int TPlayerSettings::DisplayTime() const {
    // A stored 0 comes back as 1 and 100000 as 86400; in milliseconds that is 86400000, which
    // still fits an int.
    const int time =
        TIniFile(FileName()).ReadInteger(Options, QStringLiteral("time"), PlayerDefaultTime);
    // Bounded both ways: 0 would show every picture for one tick, and the count-down works
    // in milliseconds that must not overflow.
    return std::clamp(time, MinTime, 24 * 3600);
}

QString TPlayerSettings::DialogTimeText() const {
    return TIniFile(FileName()).ReadString(Options, QStringLiteral("time"), QStringLiteral("6"));
}

int TPlayerSettings::BackgroundIndex() const {
    const int index = TIniFile(FileName()).ReadInteger(Options, QStringLiteral("Background"), 0);
    // Falls back instead of clamping: 16 gives 0, not 15.
    return index >= 0 && index < ColorCount ? index : 0;
}

std::optional<QColor> TPlayerSettings::FrameColor() const {
    const TIniFile file(FileName());
    if (!file.ValueExists(Options, QStringLiteral("color")))
        return std::nullopt;
    constexpr int Missing = -1;
    const int value = file.ReadInteger(Options, QStringLiteral("color"), Missing);
    // Text that is not a number also ends here, and so does a stored -1.
    if (value == Missing)
        return std::nullopt;
    return FromColorValue(value);
}

QString TPlayerSettings::DestinationPath() const {
    return TIniFile(FileName()).ReadString(Destination, QStringLiteral("pathname"));
}

// The time is stored as given; its limits are applied when DisplayTime reads it.
void TPlayerSettings::SetOptions(const QString& timeText, int backgroundIndex) const {
    TIniFile(FileName())
        .WriteStrings(Options, {{QStringLiteral("time"), timeText},
                                {QStringLiteral("Background"), QString::number(backgroundIndex)}});
}

void TPlayerSettings::SetDestinationPath(const QString& folder) const {
    TIniFile(FileName()).WriteString(Destination, QStringLiteral("pathname"), folder);
}

QColor TPlayerSettings::BackgroundColor(int index) {
    return QColor::fromRgb(index >= 0 && index < ColorCount ? ColorTable[size_t(index)]
                                                            : ColorTable[0]);
}

QColor TPlayerSettings::FromColorValue(int value) {
    // 255 gives pure red and 16711680 pure blue; bits above the lowest 24 are ignored.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
