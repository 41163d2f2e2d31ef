/*
 * Checks the notes about photos that are stored in an ini file next to the pictures. A picture's
 * path gives the folder of the ini file, and its name is reduced to a key under the section
 * "photo". The tests check that key by itself, then write and read through the file, including
 * paths with quotes, an ini file in another case and a missing folder.
 */
#include "common/PhotoInfo.h"
#include "common/IniRoutines.h"
#include "support/TTempFolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(PhotoInfo, KeyDropsBlanksStopsUnderscoresAndSeparators) {
    struct TCase {
        const char* Name;
        const char* Key;
    };
    // The dot before the extension goes too, but its letters stay, so "a.jpg" and "a.jpeg" would
    // have different keys. A name made up only of dropped characters ends as an empty key.
    const TCase cases[] = {
        {"My Photo_1.JPG", "myphoto1jpg"},
        {"my.photo 2_b.JPEG", "myphoto2bjpeg"},
        {"a/b\\c", "abc"},
        {"ÄRGER.jpg", "ärgerjpg"},
        {"x-y(1).jpg", "x-y(1)jpg"}, // other characters stay
        {" ._/\\", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PhotoInfoKey(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Key));
    }
}

class PhotoInfoFile : public testing::Test {
protected:
    QString Photo(const char* name) const { return FTemp.File(QString::fromUtf8(name)); }
    TTempFolder FTemp;
};

TEST_F(PhotoInfoFile, NamesThatDifferInBlanksStopsOrCaseShareOneEntry) {
    WritePhotoInfo(Photo("My Photo_1.JPG"), QStringLiteral("Nokia 6230"));
    // Reading the ini file directly proves the section and key in use, which a write and read
    // through the same pair of routines could not show.
    EXPECT_EQ(IniReadString(FTemp.File(QStringLiteral("Photoinfo.ini")), QStringLiteral("photo"),
                            QStringLiteral("myphoto1jpg")),
              QStringLiteral("Nokia 6230"));
    for (const char* name : {"My Photo_1.JPG", "myphoto1.jpg", "MY_PHOTO 1.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadPhotoInfo(Photo(name)), QStringLiteral("Nokia 6230"));
    }
    EXPECT_EQ(ReadPhotoInfo(Photo("other.jpg")), QString());
}

TEST_F(PhotoInfoFile, ReadDropsOneQuoteAtEachEnd) {
    WritePhotoInfo(Photo("a.jpg"), QStringLiteral("Siemens S55"));
    const QString path = Photo("a.jpg");
    const QString cases[] = {
        QLatin1Char('"') + path + QLatin1Char('"'),
        path + QLatin1Char('"'),
        QLatin1Char('"') + path,
    };
    for (const QString& quoted : cases) {
        SCOPED_TRACE(quoted.toStdString());
        EXPECT_EQ(ReadPhotoInfo(quoted), QStringLiteral("Siemens S55"));
    }
    // Two quotes with nothing between them leave an empty path, which reads as no note.
    EXPECT_EQ(ReadPhotoInfo(QStringLiteral("\"\"")), QString());
}

TEST_F(PhotoInfoFile, UsesAnExistingFileWhateverItsCase) {
    FTemp.Write(QStringLiteral("photoinfo.INI"), "[photo]\r\najpg=Old phone\r\n");
    EXPECT_EQ(ReadPhotoInfo(Photo("a.jpg")), QStringLiteral("Old phone"));
    WritePhotoInfo(Photo("b.jpg"), QStringLiteral("New phone"));
    // The write has to go into the file found. A second file in the default spelling would split
    // the notes between two files.
    EXPECT_FALSE(QFileInfo::exists(FTemp.File(QStringLiteral("Photoinfo.ini"))));
    EXPECT_EQ(ReadPhotoInfo(Photo("b.jpg")), QStringLiteral("New phone"));
    EXPECT_EQ(ReadPhotoInfo(Photo("a.jpg")), QStringLiteral("Old phone"));
}

TEST_F(PhotoInfoFile, MissingFolderReadsEmpty) {
    EXPECT_EQ(ReadPhotoInfo(Photo("missing/a.jpg")), QString());
}

} // namespace
