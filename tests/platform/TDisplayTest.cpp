/*
 * Checks that the display offers just its current mode and refuses altered ones, and that the
 * printer flag agrees with the default name, whatever the machine has.
 */
#include "platform/TDisplay.h"
#include "platform/TPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(Display, OnlyTheCurrentModeIsOffered) {
    const TDisplay::TMode current = TDisplay::Metrics();
    ASSERT_GT(current.Width, 0);
    ASSERT_GT(current.Height, 0);
    EXPECT_EQ(TDisplay::Modes(), QList<TDisplay::TMode>{current});
    EXPECT_TRUE(TDisplay::ModeAvailable(current));
    EXPECT_EQ(TDisplay::SetMode(current), 0);
    TDisplay::TMode other = current;
    other.Width += 1;
    EXPECT_FALSE(TDisplay::ModeAvailable(other));
    EXPECT_EQ(TDisplay::SetMode(other), -1);
    other = current;
    // Picks a depth sure to differ: 16 becomes 32, anything else becomes 16.
    other.BitsPerPixel = current.BitsPerPixel == 16 ? 32 : 16;
    EXPECT_EQ(TDisplay::SetMode(other), -1);
}

TEST(Printers, AvailableExactlyWhenThereIsADefaultName) {
    EXPECT_EQ(TPrinters::DefaultPrinterAvailable(), !TPrinters::DefaultPrinterName().isEmpty());
}

} // namespace
