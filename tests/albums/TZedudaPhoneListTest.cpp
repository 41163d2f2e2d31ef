/*
 * Checks the phone list, which combines two files in one folder: the shipped mobilephone.txt,
 * stored scrambled, and OtherZedudaphone.txt with the user's own devices in plain text. The first
 * tests cover the scrambling itself. The others write files, load a TZedudaPhoneList from them and
 * look at brands, device names and photo sizes. Loading a second list from the same folder stands
 * for a restart, so what it shows must have been saved to disk. The last tests protect the user's
 * file against being overwritten or losing devices.
 */
#include "albums/TZedudaPhoneList.h"
#include "albums/PhoneListScrambling.h"
#include "support/TTempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Mixes the variations the reader must accept: text before the brand section, section marks and
// Format lines in either case, spaces around the signs, an empty line, a device before the first
// size and a size that is no number.
const QByteArray PlainList = "Anything before the brands is ignored\n"
                             "[start brand]\n"
                             "Nokia\n"
                             "Zzz other\n"
                             "Motorola\n"
                             "samsung\n"
                             "[END BRAND]\n"
                             "Early phone\n"
                             "Format=176*208\n"
                             "Nokia 6600\n"
                             "Nokia 3650\n"
                             "FORMAT = 128 * 160\n"
                             "Motorola V3\n"
                             "\n"
                             "Samsung E700 (Nokia look)\n"
                             "format=abc*-5\n"
                             "Motorola broken\n";

class TZedudaPhoneListTest : public testing::Test {
protected:
    TTempFolder FTemp;

    // Reads the folder afresh and expects success, so it suits tests with a shipped list in place.
    TZedudaPhoneList Loaded() {
        TZedudaPhoneList list(FTemp.Path());
        EXPECT_TRUE(list.Load()) << list.ErrorText().toStdString();
        return list;
    }
    void Ship(const QByteArray& plain) { FTemp.Write("mobilephone.txt", ScramblePhoneList(plain)); }
};

// Counting from 1, XiXh holds i and h at positions 2 and 4. Lowered by 7 they are b and a, and
// reversed they read ab.
TEST(PhoneListScrambling, DecodesEvenPositionsLoweredAndReversed) {
    // "ab" reversed is "ba"; +7 gives "ih"; fillers sit at the odd positions.
    EXPECT_EQ(UnscramblePhoneLine("XiXh"), "ab");
    EXPECT_EQ(UnscramblePhoneLine("XiXhX"), "ab"); // a trailing filler is ignored
    EXPECT_EQ(UnscramblePhoneLine(""), "");
}

TEST(PhoneListScrambling, ScramblingRoundTripsEveryLineAndSkipsTheHeader) {
    // Covers an empty line, bytes beyond ASCII, and signs such as ~ that leave the ASCII range
    // when 7 is added.
    const QByteArray plain = "[START BRAND]\nSony Ericsson \xc3\xa9\n\nFormat=176*220\n~{}|\n";
    const QByteArray scrambled = ScramblePhoneList(plain);
    EXPECT_FALSE(scrambled.contains("Sony"));
    EXPECT_EQ(scrambled.count('\n'), 6); // the header line and the five lines
    EXPECT_EQ(UnscramblePhoneList(scrambled), plain);
    // Files whose lines end in a bare line feed must decode to the same text.
    EXPECT_EQ(UnscramblePhoneList(QByteArray(scrambled).replace("\r\n", "\n")), plain);
}

// Last means last after sorting: Zzz other turns into <Other>, although samsung stands at the end
// of the section in the file.
TEST_F(TZedudaPhoneListTest, BrandsAreSortedAndTheLastShowsAsOther) {
    Ship(PlainList);
    const TZedudaPhoneList list = Loaded();
    EXPECT_EQ(list.Brands(), (QStringList{"Motorola", "Nokia", "samsung", "<Other>"}));
}

// A size holds until the next Format line. One that cannot be read sets 0 x 0 instead of leaving
// the previous 128 x 160 in force, and devices above the first Format line have 0 x 0 as well.
// Devices keep the order of the file.
TEST_F(TZedudaPhoneListTest, SizeLinesSetTheSizeOfTheDevicesBelowThem) {
    Ship(PlainList);
    const TZedudaPhoneList list = Loaded();
    struct TExpected {
        const char* Name;
        int Width, Height;
    } const expected[] = {{"Early phone", 0, 0},
                          {"Nokia 6600", 176, 208},
                          {"Nokia 3650", 176, 208},
                          {"Motorola V3", 128, 160},
                          {"Samsung E700 (Nokia look)", 128, 160},
                          {"Motorola broken", 0, 0}};
    ASSERT_EQ(list.Devices().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(list.Devices()[i].Name, expected[i].Name);
        EXPECT_EQ(list.Devices()[i].PhotoWidth, expected[i].Width) << expected[i].Name;
        EXPECT_EQ(list.Devices()[i].PhotoHeight, expected[i].Height) << expected[i].Name;
    }
}

// The name may stand anywhere in the device's text, so the Samsung with a Nokia look is listed
// under Nokia. The <Other> brand starts with the entry for adding a phone, and an index past the
// last brand gives an empty list.
TEST_F(TZedudaPhoneListTest, BrandListsEveryDeviceContainingItsName) {
    Ship(PlainList);
    const TZedudaPhoneList list = Loaded();
    EXPECT_EQ(list.DeviceNamesOfBrand(1),
              (QStringList{"Nokia 3650", "Nokia 6600", "Samsung E700 (Nokia look)"}));
    EXPECT_EQ(list.DeviceNamesOfBrand(3), QStringList{"<Add mobile phone>"});
    EXPECT_TRUE(list.DeviceNamesOfBrand(9).isEmpty());
}

TEST_F(TZedudaPhoneListTest, AddedDeviceIsLimitedTo640AndSurvivesARestart) {
    Ship(PlainList);
    TZedudaPhoneList list = Loaded();
    ASSERT_TRUE(list.AddDevice("Beach", 600, 700));
    // AddDevice writes the file itself, without a separate save. The height of 700 is cut to 640
    // and 600 stays; the device gets its own Format line and the mark that assigns it to <Other>.
    EXPECT_EQ(FTemp.Read("OtherZedudaphone.txt"), "Format=600*640\r\n<Other> - Beach\r\n");
    EXPECT_EQ(list.DeviceNamesOfBrand(3), (QStringList{"<Add mobile phone>", "Beach"}));

    const TZedudaPhoneList again = Loaded();
    EXPECT_EQ(again.DeviceNamesOfBrand(3), (QStringList{"<Add mobile phone>", "Beach"}));
    const int found = again.FindByDisplayName("Beach");
    ASSERT_GE(found, 0);
    EXPECT_EQ(again.Devices()[found].PhotoWidth, 600);
    EXPECT_EQ(again.Devices()[found].PhotoHeight, 640);
}

TEST_F(TZedudaPhoneListTest, DeletingTheLastUserDeviceKeepsItDeletedAfterARestart) {
    Ship(PlainList);
    TZedudaPhoneList list = Loaded();
    list.AddDevice("Beach", 100, 100);
    list.AddDevice("Dune", 200, 200);
    // Removes the device from memory; the file follows with SaveCustomDevices.
    list.DeleteDevice(list.FindByDisplayName("Beach"));
    EXPECT_EQ(list.DeviceNamesOfBrand(3), (QStringList{"<Add mobile phone>", "Dune"}));
    ASSERT_TRUE(list.SaveCustomDevices());
    EXPECT_EQ(FTemp.Read("OtherZedudaphone.txt"), "Format=200*200\r\n<Other> - Dune\r\n");

    list.DeleteDevice(list.FindByDisplayName("Dune"));
    ASSERT_TRUE(list.SaveCustomDevices());
    // With no device left the save still has to rewrite the file, or Dune would return at the next
    // start.
    EXPECT_EQ(Loaded().DeviceNamesOfBrand(3), QStringList{"<Add mobile phone>"});
}

// Load reports the missing file by returning false, yet the list stays usable. With no shipped
// brands <Other> has index 0 here, not 3.
TEST_F(TZedudaPhoneListTest, MissingPhoneListStillOffersTheUsersOwnDevices) {
    FTemp.Write("OtherZedudaphone.txt", "Format=300*400\r\n<Other> - Mine\r\n");
    TZedudaPhoneList list(FTemp.Path());
    EXPECT_FALSE(list.Load());
    EXPECT_TRUE(list.ErrorText().contains("mobilephone.txt"));
    EXPECT_EQ(list.Brands(), QStringList{"<Other>"});
    EXPECT_EQ(list.DeviceNamesOfBrand(0), (QStringList{"<Add mobile phone>", "Mine"}));
}

// Spaces at both ends are removed with or without the mark. The last name contains >- but not the
// full mark, so it stays whole.
TEST(TZedudaPhone, DisplayNameIsTheTextAfterTheMark) {
    EXPECT_EQ((TZedudaPhone{"<Other> - Beach ", 1, 1}.DisplayName()), "Beach");
    EXPECT_EQ((TZedudaPhone{"  Nokia 6600 ", 1, 1}.DisplayName()), "Nokia 6600");
    EXPECT_EQ((TZedudaPhone{"a>-b", 1, 1}.DisplayName()), "a>-b");
}

// The word format inside a name must not make the line a size line, or the device would vanish at
// the next load.
TEST_F(TZedudaPhoneListTest, UserDeviceNamedWithFormatIsStillADeviceAfterARestart) {
    Ship(PlainList);
    TZedudaPhoneList list = Loaded();
    ASSERT_TRUE(list.AddDevice("Wide format phone", 300, 200));
    ASSERT_TRUE(list.AddDevice("Beach", 100, 120));
    const TZedudaPhoneList again = Loaded();
    EXPECT_EQ(again.DeviceNamesOfBrand(3),
              (QStringList{"<Add mobile phone>", "Beach", "Wide format phone"}));
    const int beach = again.FindByDisplayName("Beach");
    ASSERT_GE(beach, 0);
    EXPECT_EQ(again.Devices()[beach].PhotoWidth, 100); // its own size, not the name's
}

// 40000 * 100 and 20000 * 20000, which is 400 million pixels, drop their devices, while the 176 *
// 208 one after them is still listed.
TEST_F(TZedudaPhoneListTest, DevicesLargerThanAPictureCanBeAreLeftOut) {
    Ship("[START BRAND]\nNokia\nZzz\n[END BRAND]\nFormat=40000*100\nNokia Wide\n"
         "Format=20000*20000\nNokia Huge\nFormat=176*208\nNokia 6600\n");
    FTemp.Write("OtherZedudaphone.txt", "Format=99999*1\r\n<Other> - Mine\r\n");
    EXPECT_EQ(Loaded().DeviceNamesOfBrand(0), QStringList{"Nokia 6600"});
}

// A custom file that is there but cannot be read (here a named pipe) is never written over:
// the user's devices in it would be lost.
TEST_F(TZedudaPhoneListTest, UnreadableCustomFileIsNotReplaced) {
    Ship(PlainList);
    const QString custom =
        FTemp.Write("OtherZedudaphone.txt", "Format=300*400\r\n<Other> - Mine\r\n");
    TZedudaPhoneList list = Loaded();
    QFile::remove(custom);
    // Opening a pipe that nobody writes to would block, so the kind of file has to be found out
    // before it is opened for reading.
    ASSERT_EQ(mkfifo(QFile::encodeName(custom).constData(), 0600), 0);
    EXPECT_FALSE(list.AddDevice("Beach", 100, 100));
    EXPECT_TRUE(list.ErrorText().contains("Not a regular file")) << list.ErrorText().toStdString();
    // A failed add must not leave Beach in memory either, so the list still shows what it loaded.
    EXPECT_EQ(list.DeviceNamesOfBrand(3), (QStringList{"<Add mobile phone>", "Mine"}));
    list.DeleteDevice(list.FindByDisplayName("Mine"));
    EXPECT_FALSE(list.SaveCustomDevices());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(custom).constData(), &info), 0);
    // Still a pipe: writing a new file and renaming it over the old one would have left a regular
    // file here.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_FALSE(TZedudaPhoneList(FTemp.Path()).Load());
}

// Two programs adding devices at once, one of them deleting one of its own before it ends:
// the file keeps every device but the deleted one. Threads stand in for the programs.
TEST_F(TZedudaPhoneListTest, TwoProgramsAtOnceKeepEachOthersDevices) {
    Ship(PlainList);
    constexpr int PerWriter = 60;
    // Each thread has a list of its own and shares nothing but the folder, as two programs would.
    // A save that wrote just the list in memory would drop what the other thread had added since.
    auto writer = [this](const QString& prefix) {
        TZedudaPhoneList list(FTemp.Path());
        list.Load();
        for (int i = 0; i < PerWriter; ++i)
            EXPECT_TRUE(list.AddDevice(prefix + QString::number(i), 100 + i, 200));
        if (prefix == u"a") {
            // The other thread may still be adding, and none of its later saves may bring a0 back.
            list.DeleteDevice(list.FindByDisplayName("a0"));
            EXPECT_TRUE(list.SaveCustomDevices());
        }
    };
    std::thread a(writer, QStringLiteral("a"));
    std::thread b(writer, QStringLiteral("b"));
    a.join();
    b.join();
    const QStringList names = Loaded().DeviceNamesOfBrand(3);
    // One entry for adding a phone, 60 devices from each thread, less the deleted one: 120.
    EXPECT_EQ(names.size(), 1 + 2 * PerWriter - 1);
    EXPECT_FALSE(names.contains("a0"));
    EXPECT_TRUE(names.contains("b0"));
}

} // namespace
