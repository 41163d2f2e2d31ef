/*
 * Pins down how picture names are turned into bytes of limited length and back, and how they are
 * compared. Encoding writes UTF-8 and never splits a character; decoding takes UTF-8 if the bytes
 * are valid and Windows-1252 if not. The last test runs both through a whole picture record.
 */
#include "slideshow/StoredNames.h"
#include "slideshow/TPictureRecord.h"

#include <gtest/gtest.h>

namespace {

struct TCutCase {
    const char* Name;
    QString Text;
    // Counts bytes, not characters.
    int MaxBytes;
    QByteArray Expected;
};

class TEncodeStoredNameTest : public testing::TestWithParam<TCutCase> {};

TEST_P(TEncodeStoredNameTest, CutsOnACharacterBoundary) {
    const TCutCase c = GetParam();
    EXPECT_EQ(EncodeStoredName(c.Text, c.MaxBytes), c.Expected);
}

// The é takes two bytes, so "abcé" needs five and loses the letter at a limit of four, while "abé"
// fits exactly. The names become part of the test names and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, TEncodeStoredNameTest,
    testing::Values(TCutCase{"fits", "abc", 50, "abc"}, TCutCase{"ascii_cut", "abcdef", 4, "abcd"},
                    TCutCase{"two_byte_letter_dropped_whole", QString::fromUtf8("abcé"), 4, "abc"},
                    TCutCase{"two_byte_letter_fits", QString::fromUtf8("abé"), 4, "ab\xc3\xa9"},
                    TCutCase{"emoji_dropped_whole", QString::fromUtf8("a😀"), 4, "a"},
                    TCutCase{"zero_bytes", "abc", 0, ""}),
    [](const auto& p) { return std::string(p.param.Name); });

struct TDecodeCase {
    const char* Name;
    QByteArray Bytes;
    QString Expected;
};

class TDecodeStoredNameTest : public testing::TestWithParam<TDecodeCase> {};

TEST_P(TDecodeStoredNameTest, Utf8WhenValidElseWindows1252) {
    EXPECT_EQ(DecodeStoredName(GetParam().Bytes), GetParam().Expected);
}

// A lone E8 before a plain letter is not valid UTF-8, so the whole name is read as Windows-1252. A
// name cut after C3 therefore shows Ã.
INSTANTIATE_TEST_SUITE_P(
    Names, TDecodeStoredNameTest,
    testing::Values(TDecodeCase{"ascii", "Album1", "Album1"},
                    TDecodeCase{"utf8", "Cr\xc3\xa8te", QString::fromUtf8("Crète")},
                    TDecodeCase{"cp1252_letter", "Cr\xe8te", QString::fromUtf8("Crète")},
                    TDecodeCase{"cp1252_euro_and_quotes", "\x80 \x93x\x94",
                                QString::fromUtf8("€ “x”")},
                    TDecodeCase{"cp1252_undefined_code", "a\x81", QString::fromUtf8("a\u0081")},
                    TDecodeCase{"utf8_cut_mid_character", "ab\xc3", QString::fromUtf8("abÃ")}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST(StoredNames, CaseRuleIsAsciiOnly) {
    EXPECT_TRUE(SameNameIgnoringAsciiCase("example", "EXAMPLE"));
    EXPECT_FALSE(SameNameIgnoringAsciiCase(QString::fromUtf8("crète"), QString::fromUtf8("CRÈTE")));
    EXPECT_TRUE(SameNameIgnoringAsciiCase(QString::fromUtf8("crète"), QString::fromUtf8("CRèTE")));
    EXPECT_FALSE(SameNameIgnoringAsciiCase("abc", "abcd"));
}

TEST(TPictureRecord, LongMultiByteNameIsCutWhole) {
    TPictureRecord entry;
    // 79 letters and a two-byte é make 81 bytes. The é is dropped whole and the length byte at
    // offset 8 says 79.
    entry.Name = QString(79, u'a') + QString::fromUtf8("é.jpg");
    const QByteArray encoded = entry.Encode();
    ASSERT_EQ(encoded.size(), TPictureRecord::Size);
    EXPECT_EQ(encoded[8], char(79));
    EXPECT_EQ(TPictureRecord::Decode(encoded.constData()).Name, QString(79, u'a'));
}

} // namespace
