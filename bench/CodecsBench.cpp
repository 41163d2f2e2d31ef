// Codec speed against the bare libraries doing the same work. Pictures are made here:
// camera-like 12 MP (4000 x 3000) and 24 MP (6000 x 4000) JPEGs at quality 90, 4:2:0.
//   codecs_bench [benchmark options]
//   codecs_bench --write-fixtures DIR   writes the pictures for scripts/bench-codecs and exits
#include "codecs/TJpegDecoder.h"
#include "codecs/TJpegEncoder.h"
#include "codecs/TPngDecoder.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <csetjmp>
#include <cstring>
#include <jpeglib.h>
#include <map>
#include <memory>
#include <png.h>
#include <vector>

namespace {

// Any number other than 24 gives the 12 MP size.
QSize SizeOf(int megapixels) {
    return megapixels == 24 ? QSize(6000, 4000) : QSize(4000, 3000);
}

// Each size is made once and kept. The returned reference stays valid when another size is added,
// because std::map does not move its entries. Callers fetch it before their timed loop.
const QImage& Photo(int megapixels) {
    static std::map<int, QImage> photos;
    auto it = photos.find(megapixels);
    if (it == photos.end()) {
        const QSize size = SizeOf(megapixels);
        it = photos.emplace(megapixels, TestPictures::PhotoLike(size.width(), size.height(), 42))
                 .first;
    }
    return it->second;
}

// Encoded once per size from the matching Photo, so the decoders being compared read identical
// bytes.
const QByteArray& Jpeg(int megapixels) {
    static std::map<int, QByteArray> files;
    auto it = files.find(megapixels);
    if (it == files.end())
        it = files.emplace(megapixels, TestPictures::JpegBytes(Photo(megapixels))).first;
    return it->second;
}

// A 6 MP RGB PNG of the same kind of picture.
const QByteArray& Png() {
    static const QByteArray png = [] {
        const QImage photo = TestPictures::PhotoLike(3000, 2000, 42);
        TestPictures::TPngOptions options; // RGB, 8 bits
        (void)options;
        // PngBytes draws its own pattern; a photo compresses like real PNG input, so write
        // the photo's pixels through Qt's PNG writer instead.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // RGB888 has no alpha channel, so the PNG gets three bytes per pixel.
        photo.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

// ---- bare libjpeg: the same decode with nothing around it ----

struct TBareJpeg {
    // One decompressor with its pixel buffer, used for picture after picture. Info points to
    // Errors in the same object, so a copied or moved object would be left pointing into the old
    // one.
    jpeg_decompress_struct Info;
    jpeg_error_mgr Errors;
    std::vector<unsigned char> Pixels;
    std::vector<JSAMPROW> Rows;
    TBareJpeg() {
        // Set before jpeg_create_decompress, which already reports its own errors through it. The
        // standard handler ends the program on a fatal error.
        Info.err = jpeg_std_error(&Errors);
        jpeg_create_decompress(&Info);
    }
    ~TBareJpeg() { jpeg_destroy_decompress(&Info); }

    // bytes must be the pixel size of space, 3 for BGR or 4 for BGRX, because the row length is
    // worked out from it.
    void Decode(const QByteArray& data, bool eighth, J_COLOR_SPACE space, int bytes) {
        // libjpeg reads straight from this memory, so data must stay alive and unchanged until the
        // decode is finished.
        jpeg_mem_src(&Info, reinterpret_cast<const unsigned char*>(data.constData()),
                     static_cast<unsigned long>(data.size()));
        // Reading the header fills in default settings, so the choices below have to come after it
        // and before jpeg_start_decompress.
        jpeg_read_header(&Info, TRUE);
        Info.out_color_space = space;
        if (eighth) {
            // One eighth in each direction: 4000 x 3000 becomes 500 x 375. The quicker transform
            // and plain upsampling give up some accuracy for speed.
            Info.scale_num = 1;
            Info.scale_denom = 8;
            Info.dct_method = JDCT_IFAST;
            Info.do_fancy_upsampling = FALSE;
        } else {
            Info.dct_method = JDCT_ISLOW;
            Info.do_fancy_upsampling = TRUE;
        }
        jpeg_start_decompress(&Info);
        // Rows are rounded up to a multiple of 4 bytes, as QImage does: 750 pixels of 3 bytes are
        // 2250 bytes, giving a stride of 2252.
        const std::size_t stride = (std::size_t(Info.output_width) * bytes + 3) & ~std::size_t(3);
        Pixels.resize(stride * Info.output_height); // kept between pictures
        Rows.resize(Info.output_height);
        for (JDIMENSION y = 0; y < Info.output_height; ++y)
            Rows[y] = Pixels.data() + y * stride;
        // One call may deliver fewer rows than asked for; output_scanline tells how far it came
        // and where the next call goes on.
        while (Info.output_scanline < Info.output_height)
            jpeg_read_scanlines(&Info, Rows.data() + Info.output_scanline,
                                Info.output_height - Info.output_scanline);
        // Leaves the decompressor ready for another picture; it may be called only once all rows
        // have been read.
        jpeg_finish_decompress(&Info);
    }
};

void BM_JpegDecodeFull(benchmark::State& state) {
    const QByteArray& data = Jpeg(int(state.range(0)));
    // The second argument picks the pixel layout: 0 for 24-bit BGR, 1 for 32-bit.
    const auto output =
        state.range(1) ? TJpegDecoder::TOutput::Rgb32 : TJpegDecoder::TOutput::Bgr24;
    // Outside the loop, so what the decoder keeps between pictures counts in its favour, as it
    // does for TBareJpeg.
    TJpegDecoder decoder;
    for (auto _ : state) {
        QImage image = decoder.Decode(data, QStringLiteral("bench"), output);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_JpegDecodeFull)
    ->Args({12, 0})
    ->Args({24, 0})
    ->Args({12, 1})
    ->Unit(benchmark::kMillisecond);

// A new decoder per picture: no buffer to reuse, as for the first photo a program opens.
void BM_JpegDecodeFullNewDecoder(benchmark::State& state) {
    const QByteArray& data = Jpeg(int(state.range(0)));
    for (auto _ : state) {
        TJpegDecoder decoder;
        QImage image = decoder.Decode(data, QStringLiteral("bench"));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_JpegDecodeFullNewDecoder)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_BareLibjpegFull(benchmark::State& state) {
    const QByteArray& data = Jpeg(int(state.range(0)));
    TBareJpeg bare;
    for (auto _ : state) {
        // The same layouts as in BM_JpegDecodeFull, so that rows with equal arguments can be
        // compared directly.
        bare.Decode(data, false, state.range(1) ? JCS_EXT_BGRX : JCS_EXT_BGR,
                    state.range(1) ? 4 : 3);
        benchmark::DoNotOptimize(bare.Pixels.data());
    }
}
BENCHMARK(BM_BareLibjpegFull)
    ->Args({12, 0})
    ->Args({24, 0})
    ->Args({12, 1})
    ->Unit(benchmark::kMillisecond);

void BM_JpegDecodeEighth(benchmark::State& state) {
    const QByteArray& data = Jpeg(int(state.range(0)));
    TJpegDecoder decoder;
    for (auto _ : state) {
        TJpegDecoder::TThumbnail thumb = decoder.DecodeEighth(data, QStringLiteral("bench"));
        benchmark::DoNotOptimize(thumb.Image.constBits());
    }
}
BENCHMARK(BM_JpegDecodeEighth)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_BareLibjpegEighth(benchmark::State& state) {
    const QByteArray& data = Jpeg(int(state.range(0)));
    TBareJpeg bare;
    for (auto _ : state) {
        // The yardstick for BM_JpegDecodeEighth, with output in 24-bit BGR.
        bare.Decode(data, true, JCS_EXT_BGR, 3);
        benchmark::DoNotOptimize(bare.Pixels.data());
    }
}
BENCHMARK(BM_BareLibjpegEighth)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_JpegEncode(benchmark::State& state) {
    const QImage& photo = Photo(int(state.range(0)));
    for (auto _ : state) {
        // The second argument is the JPEG quality.
        QByteArray bytes = TJpegEncoder::Encode(photo, int(state.range(1)));
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_JpegEncode)
    ->Args({12, 90})
    ->Args({12, 100})
    ->Args({24, 90})
    ->Unit(benchmark::kMillisecond);

// ---- bare libpng ----

struct TPngSource {
    // A read position in a byte array that it does not own; the array must outlive the decode.
    const QByteArray* Data;
    std::size_t Position;
};

// libpng calls this for each piece of the file it wants, in order, so moving Position on is all
// the bookkeeping needed.
void ReadFromArray(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<TPngSource*>(png_get_io_ptr(png));
    std::memcpy(out, source->Data->constData() + source->Position, length);
    source->Position += length;
}

void BM_PngDecode(benchmark::State& state) {
    const QByteArray& data = Png();
    for (auto _ : state) {
        QImage image = TPngDecoder::Decode(data, QStringLiteral("bench"));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PngDecode)->Unit(benchmark::kMillisecond);

void BM_BareLibpng(benchmark::State& state) {
    const QByteArray& data = Png();
    std::unique_ptr<unsigned char[]> pixels;
    std::vector<png_bytep> rows;
    for (auto _ : state) {
        // A libpng read structure serves one picture only, so it is made and destroyed in each
        // round. The null handlers choose the library's own error handling.
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        TPngSource source{&data, 0};
        png_set_read_fn(png, &source, ReadFromArray);
        png_read_info(png, info);
        // Must come before png_read_update_info, which brings the row size up to date with the
        // requested conversions.
        png_set_bgr(png);
        png_read_update_info(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        // Rounded up to 4 bytes: 3000 RGB pixels take 9000 bytes, which is a multiple of 4
        // already.
        const std::size_t stride = (png_get_rowbytes(png, info) + 3) & ~std::size_t(3);
        // A fresh, uninitialised buffer per picture, as a decoder returning a new picture
        // must allocate.
        pixels.reset(new unsigned char[stride * height]);
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = pixels.get() + y * stride;
        png_read_image(png, rows.data());
        png_destroy_read_struct(&png, &info, nullptr);
        benchmark::DoNotOptimize(pixels.get());
    }
}
BENCHMARK(BM_BareLibpng)->Unit(benchmark::kMillisecond);

void BM_PhotoLike24MP(benchmark::State& state) {
    for (auto _ : state) {
        QImage image = TestPictures::PhotoLike(6000, 4000, unsigned(state.iterations()));
        benchmark::DoNotOptimize(image.constBits());
    }
}
// A fixed two rounds, instead of a number the library works out from the elapsed time.
BENCHMARK(BM_PhotoLike24MP)->Unit(benchmark::kMillisecond)->Iterations(2);

// True only when the file opens and takes all the bytes.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Ppm(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray ppm =
        QStringLiteral("P6\n%1 %2\n255\n").arg(rgb.width()).arg(rgb.height()).toLatin1();
    ppm.reserve(ppm.size() + qsizetype(rgb.width()) * rgb.height() * 3);
    // Copied row by row because QImage pads its rows to 4 bytes and PPM has no padding: a picture
    // 3 pixels wide has 9 bytes of pixels in a row of 12.
    for (int y = 0; y < rgb.height(); ++y)
        ppm.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    return ppm;
}

// The pictures, the raw pixels cjpeg reads, and this encoder's output for the byte check.
int WriteFixtures(const QString& folder) {
    QDir().mkpath(folder);
    // Once a write fails, the && skips the remaining ones, and the function returns 1 as the exit
    // code.
    bool ok = true;
    for (int mp : {12, 24}) {
        const QString base = QStringLiteral("%1/photo%2").arg(folder).arg(mp);
        ok = ok && WriteFile(base + QStringLiteral(".jpg"), Jpeg(mp));
        ok = ok && WriteFile(base + QStringLiteral(".ppm"), Ppm(Photo(mp)));
        // Gives names such as photo12-ours-q90.jpg, next to photo12.jpg and photo12.ppm.
        for (int quality : {90, 100})
            ok = ok && WriteFile(QStringLiteral("%1-ours-q%2.jpg").arg(base).arg(quality),
                                 TJpegEncoder::Encode(Photo(mp), quality));
    }
    ok = ok && WriteFile(folder + QStringLiteral("/photo6.png"), Png());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Handled before the benchmark library sees the arguments, to which this option is unknown.
    if (argc == 3 && std::strcmp(argv[1], "--write-fixtures") == 0)
        return WriteFixtures(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    // A mistyped option stops the program here, before a long run starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
