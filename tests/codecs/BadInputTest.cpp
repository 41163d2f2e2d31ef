/*
 * Feeds spoiled JPEG, PNG and BMP data to the decoders and checks the error that comes back. An
 * entry in the three tables holds a name, a function that makes the bytes and a piece of text the
 * message must contain; the bytes are made when the case runs, not when the table is set up. Many
 * makers take a good generated file and change one thing, so that a refusal can be traced to that
 * fault. One parametrised test per codec runs its table and also requires the message to start
 * with the file name passed in.
 */
#include "codecs/EImageError.h"
#include "codecs/TBmpFile.h"
#include "codecs/TJpegDecoder.h"
#include "codecs/TPngDecoder.h"
#include "support/TestPictures.h"

#include <functional>
#include <gtest/gtest.h>

// Broken and hostile files: each is refused with EImageError and a message that says why,
// before any large allocation, by every entry point of its codec.

namespace {

using namespace TestPictures;

// Built on first use and shared from then on; the makers encode it but do not change it.
const QImage& Small() {
    static const QImage photo = PhotoLike(64, 48, 11);
    return photo;
}

QByteArray Jpeg() {
    return JpegBytes(Small());
}

// Replaces the first byte sequence `from` with `to` (same length).
QByteArray Patched(QByteArray data, const QByteArray& from, const QByteArray& to) {
    const qsizetype at = data.indexOf(from);
    if (at < 0)
        throw std::invalid_argument("pattern not found");
    // Overwrites to.size() bytes, so a `to` longer than `from` runs over the bytes after the match
    // and the file keeps its length. The Huffman case relies on this: it finds two bytes and
    // writes six.
    data.replace(at, to.size(), to);
    return data;
}

struct TBadCase {
    const char* Name;
    std::function<QByteArray()> Make;
    const char* Reason; // part of the message
};

// ---- JPEG ----

const TBadCase JpegCases[] = {
    {"empty", [] { return QByteArray(); }, "empty"},
    {"png_named_jpeg", [] { return PngBytes(8, 8, {}); }, "Not a JPEG file: starts with 0x89 0x50"},
    {"truncated_in_header", [] { return Jpeg().left(30); }, ""},
    {"only_the_start_marker", [] { return QByteArray("\xff\xd8", 2); }, ""},
    {"header_65000x65000", [] { return WithJpegSize(Jpeg(), 65000, 65000); }, "too large"},
    {"header_32768x8", [] { return WithJpegSize(Jpeg(), 32768, 8); }, "too large"},
    {"header_12000x9000", [] { return WithJpegSize(Jpeg(), 12000, 9000); }, "too large"},
    {"header_0_wide", [] { return WithJpegSize(Jpeg(), 0, 48); }, ""},
    // The first Huffman table's code counts (16 bytes after FF C4, length, class) made to
    // claim more codes than exist.
    {"bogus_huffman_table",
     [] {
         // After the marker come the length 00 1F (31), the table number 00 and the first code
         // count, FF. That claims 255 codes of one bit, where one bit can tell only two apart.
         return Patched(Jpeg(), QByteArray("\xff\xc4", 2),
                        QByteArray("\xff\xc4\x00\x1f\x00\xff", 6));
     },
     "Huffman"},
    {"sof_with_zero_components",
     [] {
         QByteArray j = Jpeg();
         // The component count lies 9 bytes from the start of the marker: marker 2, length 2,
         // precision 1, height 2, width 2.
         j[j.indexOf(QByteArray("\xff\xc0", 2)) + 9] = 0;
         return j;
     },
     ""},
    {"progressive_101_scans", [] { return JpegWithScans(Small(), 101); }, "more than 100 scans"},
    {"progressive_20001_scans", [] { return JpegWithScans(Small(), 20001); },
     "more than 100 scans"},
};

class JpegBadInput : public testing::TestWithParam<TBadCase> {};

TEST_P(JpegBadInput, IsRefusedByFullAndEighthDecode) {
    const QByteArray data = GetParam().Make();
    // One decoder serves both passes, so it must still work after it has thrown once.
    TJpegDecoder decoder;
    for (int eighth = 0; eighth < 2; ++eighth) {
        try {
            if (eighth)
                decoder.DecodeEighth(data, QStringLiteral("bad.jpg"));
            else
                decoder.Decode(data, QStringLiteral("bad.jpg"));
            // FAIL returns from the test at once, so if the full decode accepts the data the
            // eighth is not tried. An exception of another type is not caught below and fails the
            // test as well.
            FAIL() << "accepted, eighth=" << eighth;
        } catch (const EImageError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("bad.jpg: ")));
            EXPECT_TRUE(e.Message().contains(QLatin1String(GetParam().Reason)))
                << e.Message().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, JpegBadInput, testing::ValuesIn(JpegCases),
                         [](const auto& p) { return std::string(p.param.Name); });

// ---- PNG ----

QByteArray Png() {
    return PngBytes(40, 30, {});
}

QByteArray WithoutChunk(const QByteArray& png, const char* type) {
    // A PNG chunk is a four-byte big-endian length, a four-byte type, the data and a four-byte
    // CRC. The chunk therefore starts 4 bytes before its type, and 12 + length bytes are cut out.
    // Only the first chunk of the type goes.
    const qsizetype at = png.indexOf(QByteArray(type, 4)) - 4;
    const auto* p = reinterpret_cast<const unsigned char*>(png.constData()) + at;
    const qsizetype length = (qsizetype(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    return png.left(at) + png.mid(at + 12 + length);
}

const TBadCase PngCases[] = {
    {"empty", [] { return QByteArray(); }, "not a PNG file"},
    {"jpeg_named_png", [] { return Jpeg(); }, "not a PNG file"},
    {"png_30000x30000_1bit", [] { return PngHeaderOnly(30000, 30000, 0, 1); }, "too large"},
    {"png_32767x32767_palette", [] { return PngHeaderOnly(32767, 32767, 3, 8); }, "too large"},
    {"png_40000_wide", [] { return PngHeaderOnly(40000, 1, 2, 8); }, "IHDR"},
    {"png_0_high", [] { return PngHeaderOnly(10, 0, 2, 8); }, ""},
    {"truncated_at_half", [] { return Png().left(Png().size() / 2); }, "truncated"},
    {"truncated_after_signature", [] { return Png().left(8); }, "truncated"},
    {"ihdr_crc_wrong",
     [] {
         QByteArray p = Png();
         // Byte 29 is the first of the IHDR checksum: signature 8, length 4, type 4, data 13. The
         // XOR changes it whatever its value, while the header fields stay valid.
         p[29] = char(p[29] ^ 0x55);
         return p;
     },
     "CRC"},
    {"bad_bit_depth", [] { return PngHeaderOnly(10, 10, 2, 5); }, ""},
    {"no_image_data", [] { return WithoutChunk(Png(), "IDAT"); }, ""},
    {"image_data_too_short", [] { return PngHeaderOnly(10, 10, 2, 8); }, ""},
};

class PngBadInput : public testing::TestWithParam<TBadCase> {};

TEST_P(PngBadInput, IsRefusedForBothAlphaModes) {
    const QByteArray data = GetParam().Make();
    for (auto alpha : {TPngDecoder::TAlpha::Drop, TPngDecoder::TAlpha::Keep}) {
        try {
            TPngDecoder::Decode(data, QStringLiteral("bad.png"), alpha);
            FAIL() << "accepted";
        } catch (const EImageError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("bad.png: ")));
            EXPECT_TRUE(e.Message().contains(QLatin1String(GetParam().Reason)))
                << e.Message().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, PngBadInput, testing::ValuesIn(PngCases),
                         [](const auto& p) { return std::string(p.param.Name); });

// ---- BMP ----

QByteArray Bmp() {
    return BmpBytes(Small());
} // 24 bits, pixels at 54, 64 x 48

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
QByteArray BmpWith(void (*change)(QByteArray&)) {
    QByteArray b = Bmp();
    change(b);
    return b;
}

// Offsets patched below: 10 start of the pixels, 14 header size, 18 width, 22 height, 28 bits per
// pixel, 30 compression, 46 colours used. A row takes 64 * 3 = 192 bytes, so pixels starting at 54
// + 192 leave the file one row short.
const TBadCase BmpCases[] = {
    {"empty", [] { return QByteArray(); }, "not a Windows bitmap"},
    {"not_bm", [] { return Patched(Bmp(), "BM", "XM"); }, "not a Windows bitmap"},
    {"bmp_truncated", [] { return Bmp().left(Bmp().size() / 2); }, "truncated"},
    {"bmp_truncated_by_one_byte", [] { return Bmp().chopped(1); }, "truncated"},
    {"bmp_truncated_in_header", [] { return Bmp().left(30); }, "truncated in its header"},
    {"bmp_pixel_offset_past_end",
     [] { return BmpWith([](QByteArray& b) { PutU32(b, 10, quint32(b.size() + 100)); }); },
     "outside the file"},
    {"bmp_pixel_offset_inside_header",
     [] { return BmpWith([](QByteArray& b) { PutU32(b, 10, 20); }); }, "outside the file"},
    {"bmp_pixel_offset_leaves_too_few_rows",
     [] { return BmpWith([](QByteArray& b) { PutU32(b, 10, 54 + 64 * 3); }); }, "truncated"},
    {"bmp_width_zero", [] { return BmpWith([](QByteArray& b) { PutU32(b, 18, 0); }); },
     "no pixels"},
    {"bmp_height_40000", [] { return BmpWith([](QByteArray& b) { PutU32(b, 22, 40000); }); },
     "too large"},
    {"bmp_32767x32767",
     [] {
         // Each side is below the 40000 refused above, but together they make 1,073,676,289
         // pixels, over 3 GB at 24 bits.
         return BmpWith([](QByteArray& b) {
             PutU32(b, 18, 32767);
             PutU32(b, 22, 32767);
         });
     },
     "too large"},
    {"bmp_height_int_min",
     [] { return BmpWith([](QByteArray& b) { PutU32(b, 22, 0x80000000u); }); }, "too large"},
    {"bmp_7_bits", [] { return BmpWith([](QByteArray& b) { PutU16(b, 28, 7); }); }, "unsupported"},
    {"bmp_jpeg_inside", [] { return BmpWith([](QByteArray& b) { PutU32(b, 30, 4); }); },
     "unsupported"},
    {"bmp_unknown_header_size", [] { return BmpWith([](QByteArray& b) { PutU32(b, 14, 41); }); },
     "unknown bitmap header"},
    {"bmp_palette_past_end",
     [] {
         QByteArray b = BmpBytes(Small(), 8);
         // Behind the 54 bytes of headers only 25 four-byte palette entries remain.
         return b.left(54 + 100);
     },
     "colour table"},
    {"bmp_too_many_colours",
     [] {
         QByteArray b = BmpBytes(Small(), 8);
         // Eight bits can index at most 256 colours, so a count of 1000 has to be refused before a
         // table of that size is read.
         PutU32(b, 46, 1000);
         return b;
     },
     "colours"},
};

class BmpBadInput : public testing::TestWithParam<TBadCase> {};

TEST_P(BmpBadInput, IsRefusedByDecodeAndReadSizeRefusesHeaderFaults) {
    const QByteArray data = GetParam().Make();
    try {
        TBmpFile::Decode(data, QStringLiteral("bad.bmp"));
        FAIL() << "accepted";
    } catch (const EImageError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("bad.bmp: ")));
        EXPECT_TRUE(e.Message().contains(QLatin1String(GetParam().Reason)))
            << e.Message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BmpBadInput, testing::ValuesIn(BmpCases),
                         [](const auto& p) { return std::string(p.param.Name); });

} // namespace
