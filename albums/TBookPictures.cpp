/*
 * Loads two bitmaps from the program folder through ReadBook, each on its own, so that one
 * unusable file leaves only its own image null.
 */
#include "TBookPictures.h"

#include "codecs/EImageError.h"
#include "codecs/TImageFile.h"

#include <QDir>
#include <QFileInfo>
#include <new>

namespace {

// The book only decorates a 110-pixel card: a larger file is no book picture.
constexpr int MaxSide = 1024;

} // namespace

TBookPictures TBookPictures::FromProgramFolder(const QString& programFolder) {
    const QDir folder(programFolder);
    TBookPictures books;
    books.FClosed = ReadBook(folder.filePath(QLatin1String(ClosedFileName)));
    books.FOpen = ReadBook(folder.filePath(QLatin1String(OpenFileName)));
    return books;
}

QImage TBookPictures::ReadBook(const QString& path) {
    if (!QFileInfo(path).isFile())
        return QImage();
    QImage picture;
    try {
        // The size is read first, so an oversized picture is turned away before its pixels are
        // decoded; 1024 by 1024 still passes, 1025 by 10 does not.
        const QSize size = TImageFile::ReadSize(path);
        if (size.width() > MaxSide || size.height() > MaxSide)
            return QImage();
        picture = TImageFile::Load(path);
    } catch (const EImageError&) {
        return QImage();
    } catch (const std::bad_alloc&) {
        return QImage();
    }
    if (picture.isNull())
        return QImage();
    // The loop below reads rows as QRgb, which needs 32-bit pixels.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // Rows count from the top: in a picture 100 pixels high this is row 99.
    const QRgb background = picture.pixel(0, picture.height() - 1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] == background)
                row[x] = qRgba(0, 0, 0, 0);
    }
    return picture;
}
