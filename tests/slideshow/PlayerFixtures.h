#pragma once

#include "slideshow/TSoundPictureList.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QStringList>

// Slideshows for the player's tests: each picture a flat colour, so what is shown can be
// told by one pixel.
namespace PlayerFixtures {

inline QByteArray ColourJpeg(const QColor& colour, QSize size = QSize(160, 120)) {
    QImage picture(size, QImage::Format_BGR888);
    picture.fill(colour);
    return TestPictures::JpegBytes(picture);
}

// Writes the entries (name, bytes) into a container and answers its path.
inline QString Container(const TTempFolder& folder, const QString& name,
                         const QList<std::pair<QString, QByteArray>>& entries) {
    const QString path = folder.File(name);
    TSoundPictureList writer;
    writer.SetFileName(path);
    for (const auto& [entry, bytes] : entries)
        writer.AddPicture(folder.Write(QStringLiteral("sources/") + entry, bytes));
    return path;
}

inline QString RedGreenBlue(const TTempFolder& folder, const QString& name = "show.QXV") {
    return Container(folder, name,
                     {{"red.jpg", ColourJpeg(Qt::red)},
                      {"green.jpg", ColourJpeg(Qt::green)},
                      {"blue.jpg", ColourJpeg(Qt::blue)}});
}

// Close enough to a flat colour after JPEG coding.
inline bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
           std::abs(a.blue() - b.blue()) < 40;
}

inline QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace PlayerFixtures
