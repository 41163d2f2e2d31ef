/*
 * Checks that an INI object gives back the path it was built with.
 */
#include "platform/TIniFile.h"
#include <gtest/gtest.h>

TEST(IniFile, KeepsItsPath) { EXPECT_EQ(TIniFile(QStringLiteral("/x.ini")).FileName(), "/x.ini"); }
