#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The player's settings file "DiaJOLIQ.ini" (the options dialog writes it as "Diajoliq.ini";
// both names are one file). Read value by value on every use; nothing is cached.
//   [options] time        seconds per picture
//   [options] Background  index into the colour table
//   [options] color       colour of the picture area's frame, decimal $BBGGRR
//   [destination] pathname  folder of the last opened slideshow, ending with "/"
class TPlayerSettings {
public:
    static constexpr int PlayerDefaultTime = 4;
    static constexpr int MinTime = 1;
    static constexpr int MaxTime = 60;
    static constexpr int ColorCount = 16;

    // folder: where the file lies (the player's folder, or its per-user stand-in).
    explicit TPlayerSettings(QString folder);
    QString FileName() const;
    const QString& Folder() const { return FFolder; }

    // The player's reading: 4 when missing or not a number; at least 1, so a show never
    // races through its pictures.
    int DisplayTime() const;
    // The options dialog's reading of the same key: "6" when missing.
    QString DialogTimeText() const;
    // 0 when missing or not a number; a value outside the table also counts as 0.
    int BackgroundIndex() const;
    // [options] color; empty when missing (the caller takes the button-face colour).
    std::optional<QColor> FrameColor() const;
    QString DestinationPath() const;

    // What OK of the options dialog writes, in one rewrite of the file. Throws
    // EIniFileException when the file cannot be written.
    void SetOptions(const QString& timeText, int backgroundIndex) const;
    void SetDestinationPath(const QString& folder) const;

    // The colour table: black, maroon, green, olive, navy, purple, teal, gray, silver, red,
    // lime, yellow, blue, fuchsia, aqua, white. An index outside 0..15 gives black.
    static QColor BackgroundColor(int index);
    // A colour value of the files ($BBGGRR, red in the low byte) as a colour, and back.
    static QColor FromColorValue(int value);

private:
    QString FFolder;
};
