/*
 * Makes the card tests' picture files: a picture is drawn, encoded in memory, altered where a test
 * needs it, and written into the caller's temporary folder, whose Write supplies the returned
 * path.
 */
#include "CardTestFiles.h"

#include "support/TestPictures.h"

#include "codecs/TJpegEncoder.h"

#include <QBuffer>
#include <QImageWriter>

namespace CardTestFiles {

namespace {

QImage Picture(int width, int height, unsigned seed) {
    // The cast comes before the multiplication, so large sides cannot overflow int. Exactly
    // 4,000,000 pixels still get the detailed picture; above that the seed has no effect.
    if (static_cast<long long>(width) * height > 4'000'000) {
        QImage plain(width, height, QImage::Format_BGR888);
        plain.fill(QColor(90, 140, 200));
        return plain;
    }
    return TestPictures::PhotoLike(width, height, seed);
}

// Gives empty bytes if the writer fails, and the callers pass them on to Write unchecked.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace

QString Jpeg(const TTempFolder& folder, const QString& name, int width, int height, unsigned seed) {
    return folder.Write(name, TJpegEncoder::Encode(Picture(width, height, seed), 90));
}

QString TaggedJpeg(const TTempFolder& folder, const QString& name, int width, int height,
                   int orientation) {
    // The tag goes into the finished JPEG, so width and height describe the stored pixels, before
    // any turning.
    return folder.Write(name,
                        TestPictures::WithApp1(TJpegEncoder::Encode(Picture(width, height, 1), 90),
                                               TestPictures::ExifBlock(orientation)));
}

QString Png(const TTempFolder& folder, const QString& name, int width, int height) {
    return folder.Write(name, Encoded(Picture(width, height, 3), "png"));
}

QString Bmp(const TTempFolder& folder, const QString& name, int width, int height) {
    return folder.Write(name, Encoded(Picture(width, height, 4), "bmp"));
}

QString OverLimitJpeg(const TTempFolder& folder, const QString& name) {
    // Only the stated size changes; the image data stays that of 64 x 48.
    return folder.Write(name, TestPictures::WithJpegSize(
                                  TJpegEncoder::Encode(Picture(64, 48, 5), 90), 10001, 10000));
}

QString Garbage(const TTempFolder& folder, const QString& name) {
    return folder.Write(name, QByteArray("this is no picture at all, only text\n").repeated(20));
}

} // namespace CardTestFiles
