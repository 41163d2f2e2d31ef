/*
 * Checks how the program folder is taken from the working folder and how a folder set by hand is
 * stored. Both values belong to the whole process, so the fixture saves them before a test and
 * restores them after it.
 */
#include "common/ProgramValues.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Runs a test in another working folder and puts the old one and the program folder back.
class ProgramValues : public testing::Test {
protected:
    void TearDown() override {
        QDir::setCurrent(FOldCurrent);
        SetProgramFolder(FOldProgramFolder);
    }
    const QString FOldCurrent = QDir::currentPath();
    const QString FOldProgramFolder = ProgramFolder();
    TTempFolder FTemp;
};

TEST_F(ProgramValues, ProgramFolderIsTheWorkingFolderAtStart) {
    // The working folder is reported with links resolved, so the expected path must be resolved
    // too, or a linked temporary folder would not match.
    const QString folder = QDir(FTemp.Path()).canonicalPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    InitProgramValues();
    ASSERT_TRUE(QDir::setCurrent(QDir::rootPath()));
    EXPECT_EQ(ProgramFolder(), folder); // read once, not followed
    EXPECT_FALSE(ProgramFolder().endsWith(QLatin1Char('/')));

    // Calling it again reads the working folder anew. The root keeps its "/", since dropping it
    // would leave an empty path.
    InitProgramValues();
    EXPECT_EQ(ProgramFolder(), QStringLiteral("/"));
}

TEST_F(ProgramValues, SetProgramFolderDropsTrailingSeparators) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/kwinto/", "/opt/kwinto"},
        {"/opt/kwinto", "/opt/kwinto"},
        {"/", "/"},
        {"//", "/"},
    };
    for (const auto& [given, kept] : cases) {
        SetProgramFolder(QString::fromUtf8(given));
        EXPECT_EQ(ProgramFolder(), QString::fromUtf8(kept));
    }
}

} // namespace
