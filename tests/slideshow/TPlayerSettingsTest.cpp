/*
 * Checks how the player's settings are read from and written to an ini file in a given folder. The
 * settings object is created before the file exists, and tests rewrite the file between calls, so
 * the getters have to reflect its present content. Missing or unreadable values give defaults,
 * numbers out of range are brought back into it, and writing must keep the entries it does not
 * concern.
 */
#include "slideshow/TPlayerSettings.h"
#include "support/TTempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class TPlayerSettingsTest : public testing::Test {
protected:
    TTempFolder FFolder;
    TPlayerSettings FSettings{FFolder.Path()};
    void File(const QByteArray& text) { FFolder.Write(QStringLiteral("DiaJOLIQ.ini"), text); }
};

// The two defaults differ on purpose of the test: DisplayTime gives 4 as a number, while
// DialogTimeText gives "6" as text.
TEST_F(TPlayerSettingsTest, WithoutAFileThePlayerTakesFourSecondsAndTheDialogSix) {
    EXPECT_EQ(FSettings.DisplayTime(), 4);
    EXPECT_EQ(FSettings.DialogTimeText(), "6");
    EXPECT_EQ(FSettings.BackgroundIndex(), 0);
    EXPECT_FALSE(FSettings.FrameColor().has_value());
    EXPECT_EQ(FSettings.DestinationPath(), "");
}

TEST_F(TPlayerSettingsTest, ValuesAsTheFileHoldsThem) {
    struct TCase {
        QByteArray Text;
        int Time;
        int Background;
    };
    // Text that is no number gives the defaults, 4 and 0. A time below 1 becomes 1, and a
    // background outside 0 to 15 becomes 0.
    for (const TCase& c : {
             TCase{"[options]\ntime=12\nBackground=9\n", 12, 9},
             TCase{"[OPTIONS]\nTIME=7\nbackground=15\n", 7, 15}, // keys without case
             TCase{"[options]\ntime=abc\nBackground=x\n", 4, 0}, // not numbers
             TCase{"[options]\ntime=0\nBackground=16\n", 1, 0},  // out of range
             TCase{"[options]\ntime=-5\nBackground=-1\n", 1, 0},
         }) {
        File(c.Text);
        EXPECT_EQ(FSettings.DisplayTime(), c.Time) << c.Text.constData();
        EXPECT_EQ(FSettings.BackgroundIndex(), c.Background) << c.Text.constData();
    }
}

TEST_F(TPlayerSettingsTest, FrameColourIsADecimalWithRedInTheLowByte) {
    File("[options]\ncolor=255\n");
    EXPECT_EQ(FSettings.FrameColor(), QColor(255, 0, 0));
    // 16711680 is 255 times 65536, so the third byte is full, and that one is blue.
    File("[options]\ncolor=16711680\n");
    EXPECT_EQ(FSettings.FrameColor(), QColor(0, 0, 255));
}

TEST_F(TPlayerSettingsTest, OptionsAreWrittenToTheFileOfEitherSpelling) {
    File("[destination]\npathname=/home/me/shows/\n");
    FFolder.Write(QStringLiteral("unrelated.ini"), "x");
    // Leaves the settings under the other spelling only. Writing must find this file; a second one
    // in the usual spelling would split the settings where file names are case-sensitive.
    QFile::rename(FFolder.File(QStringLiteral("DiaJOLIQ.ini")),
                  FFolder.File(QStringLiteral("Diajoliq.ini")));
    FSettings.SetOptions(QStringLiteral("9"), 9);
    EXPECT_EQ(FSettings.DisplayTime(), 9);
    EXPECT_EQ(FSettings.BackgroundIndex(), 9);
    // The destination was in the file before SetOptions wrote to it and has to survive.
    EXPECT_EQ(FSettings.DestinationPath(), "/home/me/shows/");
    EXPECT_FALSE(QFile::exists(FFolder.File(QStringLiteral("DiaJOLIQ.ini"))));
    FSettings.SetDestinationPath(QStringLiteral("/media/usb/"));
    EXPECT_EQ(FSettings.DestinationPath(), "/media/usb/");
}

TEST(TPlayerSettingsColours, TableOfSixteen) {
    // Up to index 7 the bits 1, 2 and 4 switch red, green and blue on at 128: index 3 is red plus
    // green. Index 8 is the lighter grey, and 9 to 15 repeat the pattern of 1 to 7 at 255.
    const QList<QColor> expected{{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                                 {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                 {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (int index = 0; index < TPlayerSettings::ColorCount; ++index)
        EXPECT_EQ(TPlayerSettings::BackgroundColor(index), expected[index]) << index;
    // Indexes outside the table give black, the same as entry 0.
    EXPECT_EQ(TPlayerSettings::BackgroundColor(16), QColor(0, 0, 0));
    EXPECT_EQ(TPlayerSettings::BackgroundColor(-1), QColor(0, 0, 0));
}

} // namespace
