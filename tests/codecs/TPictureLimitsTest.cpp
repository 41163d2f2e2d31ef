/*
 * Checks which picture sizes TPictureLimits accepts and that its two entry points agree. A table
 * of widths and heights runs through Allowed, which answers with a bool, and through Check, which
 * must stay silent for the same sizes or throw an EImageError whose message starts with the given
 * name. A separate test installs the Qt allocation limit and compares it with the largest accepted
 * picture.
 */
#include "codecs/TPictureLimits.h"
#include "codecs/EImageError.h"

#include <QImageReader>
#include <gtest/gtest.h>

namespace {

struct TSizeCase {
    const char* Name;
    qint64 Width;
    qint64 Height;
    bool Allowed;
};

// The pairs straddle each limit by one step: 32767 x 3051 is 99,972,117 pixels and passes, 32767 x
// 3052 is 100,004,884 and does not. The last product, 2 to the power 80, does not fit in 64 bits.
const TSizeCase SizeCases[] = {
    {"one_pixel", 1, 1, true},
    {"widest_side", 32767, 1, true},
    {"side_32768", 32768, 1, false},
    {"exactly_100_megapixels", 10000, 10000, true},
    {"one_row_over_100_megapixels", 10000, 10001, false},
    {"widest_side_at_the_pixel_limit", 32767, 3051, true},
    {"widest_side_past_the_pixel_limit", 32767, 3052, false},
    {"header_65000x65000", 65000, 65000, false},
    {"zero_width", 0, 10, false},
    {"negative_height", 10, -1, false},
    {"overflowing_product", qint64(1) << 40, qint64(1) << 40, false},
};

class PictureLimitsSizes : public testing::TestWithParam<TSizeCase> {};

TEST_P(PictureLimitsSizes, AllowedAndCheckAgree) {
    const TSizeCase& c = GetParam();
    EXPECT_EQ(TPictureLimits::Allowed(c.Width, c.Height), c.Allowed);
    if (c.Allowed) {
        EXPECT_NO_THROW(TPictureLimits::Check(c.Width, c.Height, QStringLiteral("x")));
    } else {
        try {
            TPictureLimits::Check(c.Width, c.Height, QStringLiteral("holiday.jpg"));
            FAIL() << "not refused";
        } catch (const EImageError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("holiday.jpg: ")))
                << e.Message().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureLimitsSizes, testing::ValuesIn(SizeCases),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(PictureLimits, QtAllocationLimitLetsTheLargestAllowedPictureLoadAt32Bits) {
    TPictureLimits::InstallQtAllocationLimit();
    // Qt gives its limit in megabytes. The widest picture needs 399,888,468 bytes, so 382 is the
    // smallest whole limit that holds it.
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // The widest allowed picture, 32-bit rows.
    EXPECT_GE(limitBytes, qint64(32767) * 3051 * 4);
    EXPECT_GE(limitBytes, TPictureLimits::MaxPixels * 4);
}

} // namespace
