#include "ImageFileRoutines.h"

#include "PathRoutines.h"
#include "codecs/TBmpFile.h"
#include "codecs/TJpegDecoder.h"
#include "codecs/TJpegEncoder.h"
#include "platform/TCaseInsensitivePath.h"

// Both the source and the target are names built by changing an extension: "IMG_1.JPG"
// becomes "IMG_1.jpg", so each is resolved against what exists. Resolving the target too
// makes the save replace "SAVETMP.BMP" instead of adding a "SAVETMP.bmp" beside it.

void BmpToJpg(const QString& path) {
    const QImage bitmap =
        TBmpFile::Read(TCaseInsensitivePath::Resolve(ChangeFileExt(path, QStringLiteral(".bmp"))));
    TJpegEncoder::EncodeToFile(
        bitmap, TCaseInsensitivePath::Resolve(ChangeFileExt(path, QStringLiteral(".jpg"))),
        TJpegEncoder::DefaultQuality);
}

void JpgToBmp24(const QString& source, const QString& target) {
    TJpegDecoder decoder;
    QImage picture = decoder.DecodeFile(
        TCaseInsensitivePath::Resolve(ChangeFileExt(source, QStringLiteral(".jpg"))),
        TJpegDecoder::TOutput::Bgr24);
    if (picture.format() != QImage::Format_BGR888)
        picture = picture.convertToFormat(QImage::Format_BGR888);
    TBmpFile::Write(picture,
                    TCaseInsensitivePath::Resolve(ChangeFileExt(target, QStringLiteral(".bmp"))));
}
