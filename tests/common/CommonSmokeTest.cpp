/*
 * Checks that TSettings gives back the folder it was built with.
 */
#include "common/TSettings.h"
#include <gtest/gtest.h>

TEST(Settings, KeepsItsFolder) { EXPECT_EQ(TSettings(QStringLiteral("/p")).Folder(), "/p"); }
