/*
 * Checks how a title is cut to a pixel width: text that fits comes back whole, and longer text
 * loses characters until the rest fits with three dots after it. The width comes from a measuring
 * function passed in, so no font is needed.
 */
#include "imagecard/TTitleCut.h"

#include <gtest/gtest.h>

namespace {

// Six pixels a character keeps the expected cuts easy to follow.
int SixPerChar(const QString& text) {
    return 6 * static_cast<int>(text.size());
}

struct TCutCase {
    const char* Name;
    QString Text;
    int MaxWidth;
    QString Expected;
};

class TitleCut : public testing::TestWithParam<TCutCase> {};

TEST_P(TitleCut, CutsToWidthEndingInDots) {
    const TCutCase& c = GetParam();
    const QString cut = TTitleCut::Cut(c.Text, c.MaxWidth, SixPerChar);
    EXPECT_EQ(cut, c.Expected);
}

// At 60 pixels ten characters fit, so seven stay before the dots. At 40 six fit, but the third one
// kept would be half a surrogate pair, so it goes too.
INSTANTIATE_TEST_SUITE_P(
    Cases, TitleCut,
    testing::Values(TCutCase{"fits", "holiday.jpg", 66, "holiday.jpg"},
                    TCutCase{"one_too_long", "holiday.jpg", 65, "holiday..."},
                    TCutCase{"long", "a very long title of a photo", 60, "a very ..."},
                    TCutCase{"only_dots_fit", "abcdef", 20, "..."},
                    TCutCase{"nothing_fits", "abcdef", 0, "..."}, TCutCase{"empty", "", 0, ""},
                    // A cut never splits a character outside the basic plane.
                    TCutCase{"surrogate_pair", QString::fromUtf8("ab\xF0\x9F\x98\x80xyz"), 40,
                             "ab..."}),
    [](const testing::TestParamInfo<TCutCase>& param) { return std::string(param.param.Name); });

} // namespace
