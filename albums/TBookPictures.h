#pragma once

#include <QImage>
#include <QString>

// The closed and open book the album overview shows for each album, read once from
// "Bookclose.bmp" and "Bookopen.bmp" of the program folder. The colour of a bitmap's
// bottom-left pixel is its background and becomes transparent. A file that is missing or
// cannot be read leaves its picture null; the cards then draw that book themselves.
class TBookPictures {
public:
    static constexpr const char* ClosedFileName = "Bookclose.bmp";
    static constexpr const char* OpenFileName = "Bookopen.bmp";

    TBookPictures() = default;
    static TBookPictures FromProgramFolder(const QString& programFolder);

    // Null when the file could not be used.
    const QImage& Closed() const { return FClosed; }
    const QImage& Open() const { return FOpen; }
    const QImage& Book(bool open) const { return open ? FOpen : FClosed; }

    // The picture of one file with its background made transparent; null on any failure.
    static QImage ReadBook(const QString& path);

private:
    QImage FClosed;
    QImage FOpen;
};
