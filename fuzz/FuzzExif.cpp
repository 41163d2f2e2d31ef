// Any bytes as the TIFF block of a photo's EXIF segment: the orientation read must be 1 to 8
// and never end the process, and a JPEG carrying the segment must still decode, turned by
// exactly that orientation.
#include "codecs/TExifOrientation.h"
#include "codecs/TJpegDecoder.h"
#include "codecs/TJpegEncoder.h"
#include "fuzz/FuzzSupport.h"

#include <QImage>
#include <cstddef>
#include <cstdint>

namespace {

// A 3 x 2 JPEG: a wrong turn shows in its size.
const QByteArray& SmallJpeg() {
    static const QByteArray jpeg = [] {
        QImage image(3, 2, QImage::Format_BGR888);
        image.fill(Qt::darkCyan);
        return TJpegEncoder::Encode(image, 90);
    }();
    return jpeg;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer's bytes follow the segment's fixed header, so every input reaches libexif.
    QByteArray payload("Exif\0\0", 6);
    payload.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int orientation = TExifOrientation::Read(
        reinterpret_cast<const unsigned char*>(payload.constData()), std::size_t(payload.size()));
    FuzzCheck(orientation >= 1 && orientation <= 8);

    if (payload.size() > 65533)
        return 0; // more than one segment holds
    const QByteArray& plain = SmallJpeg();
    const int length = int(payload.size()) + 2;
    const QByteArray jpeg = plain.left(2) + QByteArray("\xFF\xE1", 2) + char(length >> 8) +
                            char(length & 0xFF) + payload + plain.mid(2);
    static TJpegDecoder decoder;
    const QImage image = decoder.Decode(jpeg, QStringLiteral("fuzz")); // must not throw
    FuzzCheck(image.size() ==
              (TExifOrientation::SwapsSides(orientation) ? QSize(2, 3) : QSize(3, 2)));
    return 0;
}
