/*
 * Pins the limit on a picture's side to 32767.
 */
#include "codecs/TPictureLimits.h"
#include <gtest/gtest.h>

TEST(PictureLimits, LimitsAreThoseOfTheSuite) { EXPECT_EQ(TPictureLimits::MaxSide, 32767); }
