/*
 * Turns Windows bitmap bytes into 24-bit pictures and back, with Qt doing the pixel work. Decode
 * and ReadSize both go through CheckHeader first, so a size is only reported for data that passed
 * the same checks as a full decode. Read and Write add file access around Decode and Encode.
 * Failures surface as EImageError, with the source name or path put in front of the reason where
 * one is known.
 */
#include "TBmpFile.h"

#include "CodecFiles.h"
#include "EImageError.h"
#include "TPictureLimits.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace {

constexpr qint64 FileHeaderSize = 14;

// Little-endian fields; a field past the end reads as 0. The bound check also keeps GCC from
// warning that an empty QByteArray's one-byte buffer is read past its end.
quint32 U32(const QByteArray& data, qint64 at) {
    // The sum is 64-bit, so an offset near the end of the data cannot wrap around and pass.
    if (at < 0 || at + 4 > data.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    // Each byte is widened before shifting, since a top byte of 0x80 or more shifted by 24 would
    // overflow a signed int. Bytes 28 00 00 00 (hex) give 40.
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 U16(const QByteArray& data, qint64 at) {
    if (at < 0 || at + 2 > data.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

// Never returns, so the code after each check may rely on the refused condition being false.
[[noreturn]] void Refuse(const QString& sourceName, const QString& why) {
    throw EImageError(QStringLiteral("%1: %2").arg(sourceName, why));
}

} // namespace

TBmpFile::THeader TBmpFile::CheckHeader(const QByteArray& data, const QString& sourceName) {
    const qint64 length = data.size();
    // 18 bytes cover the file header and the size field of the info header, which decides how
    // everything after it is laid out.
    if (length < FileHeaderSize + 4 || data[0] != 'B' || data[1] != 'M')
        Refuse(sourceName, QStringLiteral("not a Windows bitmap"));
    const qint64 infoSize = U32(data, 14);
    // The 12-byte header has 16-bit unsigned sides and no compression field, so Compression stays
    // 0 and TopDown false.
    const bool core = infoSize == 12;
    if (!core && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 64 &&
        infoSize != 108 && infoSize != 124)
        Refuse(sourceName, QStringLiteral("unknown bitmap header (%1 bytes)").arg(infoSize));
    // From here on the fixed fields read below lie within the data, so a 0 from U16 or U32 is a
    // stored 0 and not a missing field.
    if (FileHeaderSize + infoSize > length)
        Refuse(sourceName, QStringLiteral("the bitmap is truncated in its header"));

    THeader header;
    header.PixelOffset = U32(data, 10);
    qint64 width, height;
    int planes;
    if (core) {
        width = U16(data, 18);
        height = U16(data, 20);
        planes = U16(data, 22);
        header.BitCount = U16(data, 24);
    } else {
        // Sides are signed here: a stored height of -480 means 480 rows, top row first. Widening
        // to 64 bits lets even the smallest 32-bit value be negated without overflow.
        width = qint32(U32(data, 18));
        height = qint32(U32(data, 22));
        planes = U16(data, 26);
        header.BitCount = U16(data, 28);
        header.Compression = int(U32(data, 30));
    }
    header.TopDown = height < 0;
    height = height < 0 ? -height : height;
    // Checked on the 64-bit values, before they are narrowed to int and multiplied further down.
    TPictureLimits::Check(width, height, sourceName);
    header.Width = int(width);
    header.Height = int(height);

    const int bits = header.BitCount;
    if (planes != 1)
        Refuse(sourceName, QStringLiteral("bad bitmap header (%1 planes)").arg(planes));
    // A compression value too large for int turns negative in the cast and matches none of these
    // pairs.
    const bool knownKind =
        (header.Compression == 0 &&
         (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
        (header.Compression == 1 && bits == 8) || (header.Compression == 2 && bits == 4) ||
        (header.Compression == 3 && (bits == 16 || bits == 32));
    if (!knownKind)
        Refuse(sourceName, QStringLiteral("unsupported bitmap kind (%1 bits, compression %2)")
                               .arg(bits)
                               .arg(header.Compression));
    if (header.TopDown && (header.Compression == 1 || header.Compression == 2))
        Refuse(sourceName, QStringLiteral("bad bitmap header (top-down compressed rows)"));

    // Colour table (or the three masks of a 40-byte header with bit fields) after the header.
    qint64 tableBytes = 0;
    if (bits <= 8) {
        const qint64 used = core ? 0 : U32(data, 46);
        // A count of 0 stands for the full palette: at 8 bits that is 256 colours, or 1024 bytes
        // at 4 bytes each (3 in the 12-byte header).
        const qint64 colours = used == 0 ? (qint64(1) << bits) : used;
        if (colours > (qint64(1) << bits))
            Refuse(sourceName, QStringLiteral("bad bitmap header (%1 colours)").arg(colours));
        tableBytes = colours * (core ? 3 : 4);
    } else if (header.Compression == 3 && infoSize == 40) {
        tableBytes = 12;
    }
    if (FileHeaderSize + infoSize + tableBytes > length)
        Refuse(sourceName, QStringLiteral("the bitmap is truncated in its colour table"));
    // The offset must leave at least one byte of pixel data, which also keeps the subtraction
    // below positive.
    if (header.PixelOffset < FileHeaderSize + infoSize || header.PixelOffset >= length)
        Refuse(sourceName, QStringLiteral("the bitmap's pixel data lies outside the file "
                                          "(offset %1, file length %2)")
                               .arg(header.PixelOffset)
                               .arg(length));
    // Run-length rows have no fixed length, so only the other kinds can be measured in advance.
    if (header.Compression == 0 || header.Compression == 3) {
        // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) /
        // 32 = 3 words, so 12 bytes.
        const qint64 rowBytes = (width * bits + 31) / 32 * 4;
        if (rowBytes * height > length - header.PixelOffset)
            Refuse(sourceName,
                   QStringLiteral("the bitmap is truncated (%1 bytes of pixels expected, %2 "
                                  "present)")
                       .arg(rowBytes * height)
                       .arg(length - header.PixelOffset));
    }
    return header;
}

QImage TBmpFile::Decode(const QByteArray& data, const QString& sourceName) {
    const THeader header = CheckHeader(data, sourceName);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        Refuse(sourceName,
               QStringLiteral("the bitmap cannot be read (%1)").arg(reader.errorString()));
    // Keeps the decoded picture in step with what ReadSize reports for the same data.
    if (image.width() != header.Width || image.height() != header.Height)
        Refuse(sourceName, QStringLiteral("the bitmap cannot be read (size mismatch)"));
    // Gives callers one pixel layout whatever the stored depth; any alpha channel is dropped.
    QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    if (bgr.isNull())
        Refuse(sourceName, QStringLiteral("not enough memory for %1 x %2 pixels")
                               .arg(header.Width)
                               .arg(header.Height));
    return bgr;
}

QImage TBmpFile::Read(const QString& path) {
    return Decode(CodecFiles::ReadAll(path), path);
}

QSize TBmpFile::ReadSize(const QByteArray& data, const QString& sourceName) {
    const THeader header = CheckHeader(data, sourceName);
    return QSize(header.Width, header.Height);
}

QByteArray TBmpFile::Encode(const QImage& image) {
    if (image.isNull())
        throw EImageError(QStringLiteral("cannot save an empty picture as a bitmap"));
    TPictureLimits::Check(image.width(), image.height(), QStringLiteral("bitmap writer"));
    // Qt writes 32-bit pictures without alpha as 24-bit bitmaps; palette and 1-bit pictures
    // would otherwise keep their own depth.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        throw EImageError(QStringLiteral("not enough memory to save the picture as a bitmap"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(rgb))
        throw EImageError(
            QStringLiteral("cannot encode the bitmap (%1)").arg(writer.errorString()));
    return bytes;
}

void TBmpFile::Write(const QImage& image, const QString& path) {
    // The whole bitmap is built in memory first, so a picture that cannot be encoded leaves an
    // existing target untouched.
    QByteArray bytes;
    try {
        bytes = Encode(image);
    } catch (const EImageError& e) {
        // Encode knows no path, so it is added here. WriteSafely names the path itself and stays
        // outside the try, or its messages would carry it twice.
        throw EImageError(QStringLiteral("%1: %2").arg(path, e.Message()));
    }
    CodecFiles::WriteSafely(path, bytes);
}
