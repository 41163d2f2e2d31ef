/*
 * Tests TIniFile against real files in temporary folders. The reading tables write raw bytes and
 * compare one value, while the writing tables compare the whole file byte for byte, so that
 * comments, line ends and encoding count too. Reading is lenient and falls back to the caller's
 * default, whereas a write that can't be done throws EIniFileException and must leave the old
 * content in place. The later tests cover batches of entries, links, size limits, pipes and two
 * writers at once.
 */
#include "platform/TIniFile.h"
#include "platform/EIniFileException.h"
#include "platform/TFileLock.h"

#include "support/TFileSizeLimit.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace {

// Test names come from the case tables.
template <class T> std::string CaseName(const testing::TestParamInfo<T>& test) {
    // GoogleTest takes letters, digits and underscores here and wants each name once per suite, so
    // the Name fields are spelled that way.
    return test.param.Name;
}

// A byte literal that may hold NUL bytes.
template <size_t N> QByteArray Bytes(const char (&text)[N]) {
    // N counts the NUL that ends the literal, hence N - 1. Taking the length from the array type
    // keeps the bytes after an inner NUL, where a length found by strlen would stop.
    return QByteArray(text, N - 1);
}

// One lookup: Text is the raw file content, and Section and Key are what the caller asks for,
// often in a different case from the file.
struct TReadCase {
    const char* Name;
    QByteArray Text;
    const char* Section;
    const char* Key;
    QString Expected;
};

// GoogleTest finds this through the namespace of the type and prints the name in messages instead
// of the raw bytes of the case.
void PrintTo(const TReadCase& c, std::ostream* out) {
    *out << c.Name;
}

class IniRead : public testing::TestWithParam<TReadCase> {};

TEST_P(IniRead, GivesTheValueWindowsWould) {
    const TReadCase& c = GetParam();
    TTempFolder folder;
    const TIniFile ini(folder.Write(QStringLiteral("a.ini"), c.Text));
    // No case stores this default as a value, so a missing key can't be confused with an empty
    // one.
    EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.Section), QString::fromUtf8(c.Key),
                             QStringLiteral("<default>")),
              c.Expected);
}

// Longer than the 2047 characters a read returns at most.
const QString Long3000(3000, u'x');
// 2,046 characters, then one outside the Basic Multilingual Plane (a surrogate pair) at the
// cut: the cut drops the whole character, never half of it.
const QString CutInsidePair = QString(2046, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";

// Text as UTF-16 with its byte-order mark, as Windows editors save it.
QByteArray Utf16(const QByteArray& utf8, bool littleEndian) {
    const QString text = QString::fromUtf8(utf8);
    // The byte-order mark comes first and is what tells a reader which byte of each pair is the
    // high one.
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        // The explicit length of 1 matters because the high byte of ASCII text is zero, and a
        // NUL-terminated reading would drop it. For U+00E9 the bytes are E9 00 in little-endian
        // order and 00 E9 in big-endian order.
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                              : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

// The order of the steps decides several results. Blanks around the value go first, then one
// matching pair of outer quotes, then the cut to 2047 characters. So blanks inside quotes survive,
// and 3000 quoted letters still give 2047 letters with no quote among them. In the file list the
// first and last quotes form the pair, which leaves the inner ones in the text. A lookup stays in
// the first section of the name: j in a second [s] is not found and gives the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    testing::Values(
        TReadCase{"double_quotes_lose_one_pair", "[S]\nk=\"a b\"\n", "S", "k", "a b"},
        TReadCase{"single_quotes_lose_one_pair", "[S]\nk='a'\n", "S", "k", "a"},
        TReadCase{"mixed_quotes_stay", "[S]\nk=\"a'\n", "S", "k", "\"a'"},
        TReadCase{"lone_quote_stays", "[S]\nk=\"\n", "S", "k", "\""},
        TReadCase{"quoted_file_list_loses_outer_pair_only",
                  "[Config]\nFiles=\"/p/a b.jpg\",\"/p/c.jpg\"\n", "config", "files",
                  "/p/a b.jpg\",\"/p/c.jpg"},
        TReadCase{"blanks_around_key_and_value_trimmed", "[S]\n  Key \t=   v w  \n", "S", "key",
                  "v w"},
        TReadCase{"blanks_inside_quotes_kept", "[S]\nk =  \" v \"  \n", "S", "k", " v "},
        TReadCase{"section_without_case", "[sEcTiOn]\nk=v\n", "SECTION", "k", "v"},
        TReadCase{"section_name_blanks_trimmed", "[ S ]\nk=v\n", "S", "k", "v"},
        TReadCase{"key_without_case", "[S]\nDisplayName=v\n", "S", "displayname", "v"},
        TReadCase{"first_key_counts", "[S]\nk=1\nK=2\n", "S", "k", "1"},
        TReadCase{"first_section_counts", "[S]\nk=1\n[s]\nk=2\nj=3\n", "S", "k", "1"},
        TReadCase{"later_duplicate_section_not_searched", "[S]\nk=1\n[s]\nj=3\n", "S", "j",
                  "<default>"},
        TReadCase{"missing_key_gives_default", "[S]\nk=1\n", "S", "x", "<default>"},
        TReadCase{"missing_section_gives_default", "[S]\nk=1\n", "T", "k", "<default>"},
        TReadCase{"empty_value_is_not_missing", "[S]\nk=\n", "S", "k", ""},
        TReadCase{"key_before_any_section_belongs_to_none", "k=1\n[S]\n", "S", "k", "<default>"},
        TReadCase{"comment_lines_are_not_keys", "[S]\n;k=1\n#k=2\n", "S", "k", "<default>"},
        TReadCase{"line_without_equals_is_not_a_key", "[S]\nk\n", "S", "k", "<default>"},
        TReadCase{"value_keeps_later_equals", "[S]\nk=a=b\n", "S", "k", "a=b"},
        TReadCase{"crlf_line_ends", "[S]\r\nk=v\r\nj=w\r\n", "S", "k", "v"},
        TReadCase{"byte_order_mark", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
        TReadCase{"last_line_without_line_end", "[S]\nk=v", "S", "k", "v"},
        TReadCase{"utf8_text", "[Ä]\nk=\xC3\xA9t\xC3\xA9\n", "ä", "k",
                  QString::fromUtf8("\xC3\xA9t\xC3\xA9")},
        TReadCase{"binary_junk_around", Bytes("\x01\xff\xfe[\x00\n[S]\nk=v\n\xff"), "S", "k", "v"},
        TReadCase{"value_cut_at_2047", "[S]\nk=" + Long3000.toUtf8() + "\n", "S", "k",
                  Long3000.left(2047)},
        TReadCase{"cut_after_quotes_are_removed", "[S]\nk=\"" + Long3000.toUtf8() + "\"\n", "S",
                  "k", Long3000.left(2047)},
        TReadCase{"cut_inside_a_surrogate_pair", "[S]\nk=" + CutInsidePair.toUtf8() + "\n", "S",
                  "k", CutInsidePair.left(2046)},
        TReadCase{"cr_only_line_ends", "[S]\rk=v\rj=w\r", "S", "j", "w"},
        TReadCase{"utf16_little_endian", Utf16("[S]\r\nk=\xC3\xA9t\xC3\xA9\r\n", true), "S", "k",
                  QString::fromUtf8("\xC3\xA9t\xC3\xA9")},
        TReadCase{"utf16_big_endian", Utf16("[S]\nk=v\n", false), "S", "k", "v"}),
    CaseName<TReadCase>);

// A missing file is no error when reading. The defaults 7 and true differ from 0 and false, so a
// reader that returned a fixed zero would fail here.
TEST(IniReadFile, MissingFileGivesDefaults) {
    TTempFolder folder;
    const TIniFile ini(folder.File(QStringLiteral("none.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), "d");
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("k"), 7), 7);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("k"), true));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("S")));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
}

// Text is placed after "k=" as it stands, so quotes and blanks in it go through the normal value
// reading before the conversion.
struct TIntegerCase {
    const char* Text;
    int Expected; // with default 99
};

class IniReadInteger : public testing::TestWithParam<TIntegerCase> {};

TEST_P(IniReadInteger, ConvertsLikeThePascalConversion) {
    TTempFolder folder;
    const TIniFile ini(
        folder.Write(QStringLiteral("a.ini"), QByteArray("[S]\nk=") + GetParam().Text + "\n"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("k"), 99), GetParam().Expected)
        << GetParam().Text;
}

// Hexadecimal is written with $ or 0x and may fill all 32 bits, so $FFFFFFFF is the bit pattern of
// -1, while $100000000 needs a 33rd bit and gives the default. Decimal numbers must fit the signed
// range: 2147483647 is taken and 2147483648 is not. Text that is only partly a number, such as
// 12abc, gives the default and not 12. The smallest int is written as -2147483647 - 1 because
// 2147483648 alone is no int literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadInteger,
    testing::Values(TIntegerCase{"12", 12}, TIntegerCase{"-7", -7}, TIntegerCase{"+3", 3},
                    TIntegerCase{"$1F", 31}, TIntegerCase{"0x1f", 31}, TIntegerCase{"-$10", -16},
                    TIntegerCase{"$FFFFFFFF", -1}, TIntegerCase{"$100000000", 99},
                    TIntegerCase{"2147483647", 2147483647},
                    TIntegerCase{"-2147483648", -2147483647 - 1}, TIntegerCase{"2147483648", 99},
                    TIntegerCase{"99999999999999999999", 99}, TIntegerCase{"\"5\"", 5},
                    TIntegerCase{"12abc", 99}, TIntegerCase{"1 2", 99}, TIntegerCase{"abc", 99},
                    TIntegerCase{"", 99}, TIntegerCase{"$", 99}, TIntegerCase{"0x", 99},
                    TIntegerCase{"-", 99}, TIntegerCase{"$G", 99}));

// Each text is read with both defaults. Equal results mean the text was understood; results that
// follow the default mean it was not.
struct TBoolCase {
    const char* Text;
    bool WithDefaultFalse;
    bool WithDefaultTrue;
};

class IniReadBool : public testing::TestWithParam<TBoolCase> {};

TEST_P(IniReadBool, ZeroIsFalseOtherNumbersTrue) {
    TTempFolder folder;
    const TIniFile ini(
        folder.Write(QStringLiteral("a.ini"), QByteArray("[S]\nk=") + GetParam().Text + "\n"));
    EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QStringLiteral("k"), false),
              GetParam().WithDefaultFalse)
        << GetParam().Text;
    EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QStringLiteral("k"), true),
              GetParam().WithDefaultTrue)
        << GetParam().Text;
}

// Any number other than 0 is true, -1 and 2 included, and the words true and false are known too,
// with TRUE showing that case doesn't matter. For yes and for the empty value the caller's default
// comes back, so the two columns differ.
INSTANTIATE_TEST_SUITE_P(Cases, IniReadBool,
                         testing::Values(TBoolCase{"0", false, false}, TBoolCase{"1", true, true},
                                         TBoolCase{"-1", true, true}, TBoolCase{"2", true, true},
                                         TBoolCase{"true", true, true},
                                         TBoolCase{"TRUE", true, true},
                                         TBoolCase{"false", false, false},
                                         TBoolCase{"yes", false, true},
                                         TBoolCase{"", false, true}));

// One write: the file before it, the entry to set and the exact bytes expected afterwards. A
// Before without a value is a missing file, which is a different case from an existing empty one.
struct TWriteCase {
    const char* Name;
    std::optional<QByteArray> Before; // no value: the file does not exist
    const char* Section;
    const char* Key;
    const char* Value;
    QByteArray After;
};

void PrintTo(const TWriteCase& c, std::ostream* out) {
    *out << c.Name;
}

class IniWrite : public testing::TestWithParam<TWriteCase> {};

TEST_P(IniWrite, ChangesOnlyTheEntry) {
    const TWriteCase& c = GetParam();
    TTempFolder folder;
    const QString path = folder.File(QStringLiteral("a.ini"));
    if (c.Before)
        folder.Write(QStringLiteral("a.ini"), *c.Before);
    // The object is a temporary, and the file is read right after the call, so the change has to
    // be on disk when WriteString returns.
    TIniFile(path).WriteString(QString::fromUtf8(c.Section), QString::fromUtf8(c.Key),
                               QString::fromUtf8(c.Value));
    EXPECT_EQ(folder.Read(QStringLiteral("a.ini")), c.After);
}

// A replaced line keeps its indentation and the spelling of its key, but everything after the key
// is rewritten: "  K = old ; c" becomes "  K=new", without the old tail. A new key goes after the
// last entry of its section, ahead of blank lines and comments that follow. The first line end
// found is used for the whole file, so a file mixing CRLF, LF and CR comes out with CRLF
// throughout. A last line without a line end gets one before anything is added, so the new text
// can't run into it.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    testing::Values(
        TWriteCase{"creates_the_file", std::nullopt, "S", "k", "v", "[S]\nk=v\n"},
        TWriteCase{"replaces_the_entry_keeps_every_other_line",
                   "; top\n\n[A]\nx=1\n\n[S]\n  K = old ; c\nz=2\n? odd line\n[T]\ny\n", "s", "k",
                   "new", "; top\n\n[A]\nx=1\n\n[S]\n  K=new\nz=2\n? odd line\n[T]\ny\n"},
        TWriteCase{"new_key_after_last_entry_of_its_section", "[S]\nk=1\n\n; next\n[T]\n", "S", "n",
                   "v", "[S]\nk=1\nn=v\n\n; next\n[T]\n"},
        TWriteCase{"new_key_in_empty_section", "[S]\n[T]\n", "S", "n", "v", "[S]\nn=v\n[T]\n"},
        TWriteCase{"first_of_duplicate_keys_replaced", "[S]\nk=1\nk=2\n", "S", "k", "v",
                   "[S]\nk=v\nk=2\n"},
        TWriteCase{"missing_section_appended", "[A]\nx=1\n", "S", "k", "v", "[A]\nx=1\n[S]\nk=v\n"},
        TWriteCase{"appended_after_last_line_without_line_end", "[A]\nx=1", "S", "k", "v",
                   "[A]\nx=1\n[S]\nk=v\n"},
        TWriteCase{"key_added_after_last_line_without_line_end", "[S]\nx=1", "S", "k", "v",
                   "[S]\nx=1\nk=v\n"},
        TWriteCase{"crlf_file_keeps_crlf", "[S]\r\nk=1\r\n", "S", "j", "v",
                   "[S]\r\nk=1\r\nj=v\r\n"},
        TWriteCase{"crlf_file_gets_crlf_section", "[S]\r\nk=1\r\n", "T", "j", "v",
                   "[S]\r\nk=1\r\n[T]\r\nj=v\r\n"},
        TWriteCase{"byte_order_mark_kept", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "2",
                   "\xEF\xBB\xBF[S]\nk=2\n"},
        TWriteCase{"invalid_utf8_lines_kept", "[A]\n\xff\xfe\x01junk\n[S]\nk=1\n", "S", "k", "2",
                   "[A]\n\xff\xfe\x01junk\n[S]\nk=2\n"},
        TWriteCase{"empty_value_writes_empty_entry", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
        TWriteCase{"value_written_as_given", std::nullopt, "S", "k", "\"a\",\"b\"",
                   "[S]\nk=\"a\",\"b\"\n"},
        TWriteCase{"empty_file", "", "S", "k", "v", "[S]\nk=v\n"},
        TWriteCase{"cr_only_file_keeps_cr", "[S]\rk=1\r", "S", "j", "v", "[S]\rk=1\rj=v\r"},
        TWriteCase{"mixed_line_ends_take_the_first", "[S]\r\nk=1\nz=2\r", "S", "k", "2",
                   "[S]\r\nk=2\r\nz=2\r\n"},
        TWriteCase{"utf16_file_stays_utf16", Utf16("[S]\r\nk=1\r\n", true), "S", "j", "\xC3\xA9",
                   Utf16("[S]\r\nk=1\r\nj=\xC3\xA9\r\n", true)},
        TWriteCase{"utf16_big_endian_stays_big_endian", Utf16("[S]\nk=1\n", false), "S", "k", "2",
                   Utf16("[S]\nk=2\n", false)}),
    CaseName<TWriteCase>);

TEST(IniWriteTyped, IntegersAndBooleansAsDigits) {
    TTempFolder folder;
    const TIniFile ini(folder.File(QStringLiteral("a.ini")));
    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("i"), -42);
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("t"), true);
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("f"), false);
    // Keys stand in the order they were first written, and true and false become 1 and 0, which
    // ReadBool reads back.
    EXPECT_EQ(folder.Read(QStringLiteral("a.ini")), "[S]\ni=-42\nt=1\nf=0\n");
}

// K=3 goes as well, because keys match without case, but the second section keeps its k=4. Lookups
// stop at the first section of a name, so the key then counts as gone although that line is still
// there.
TEST(IniEdit, DeleteKeyRemovesEveryCopyInTheFirstSection) {
    TTempFolder folder;
    const TIniFile ini(folder.Write(QStringLiteral("a.ini"), "[S]\nk=1\nj=2\nK=3\n[s]\nk=4\n"));
    ini.DeleteKey(QStringLiteral("S"), QStringLiteral("k"));
    EXPECT_EQ(folder.Read(QStringLiteral("a.ini")), "[S]\nj=2\n[s]\nk=4\n");
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("S"), QStringLiteral("k")));
}

// Unlike DeleteKey, this reaches the later [s] too. A section runs from its heading to the next
// one, so the blank line before [A] goes with it, while the comment above the first heading stays.
// The last line keeps its missing line end.
TEST(IniEdit, EraseSectionRemovesEverySectionOfThatName) {
    TTempFolder folder;
    const TIniFile ini(
        folder.Write(QStringLiteral("a.ini"), "; c\n[S]\nk=1\n\n[A]\nx=1\n[s]\nk=2\n[B]\ny=2"));
    ini.EraseSection(QStringLiteral("S"));
    EXPECT_EQ(folder.Read(QStringLiteral("a.ini")), "; c\n[A]\nx=1\n[B]\ny=2");
    EXPECT_EQ(ini.ReadSections(), (QStringList{"A", "B"}));
}

// Repeated names are listed once, in the spelling met first: Z repeats z, and [b] repeats [B]. The
// q in the second section is absent because only the first section of a name is read.
TEST(IniEdit, ListsSectionsAndKeysInFileOrderOnce) {
    TTempFolder folder;
    const TIniFile ini(
        folder.Write(QStringLiteral("a.ini"), "[B]\nz=1\na=2\nZ=3\n[A]\n[b]\nq=1\n"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"B", "A"}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("b")), (QStringList{"z", "a"}));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("a")));
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("A")).isEmpty());
}

// Deleting what isn't there must neither throw nor leave an empty file behind.
TEST(IniEdit, DeletingFromAMissingFileCreatesNothing) {
    TTempFolder folder;
    const TIniFile ini(folder.File(QStringLiteral("a.ini")));
    ini.DeleteKey(QStringLiteral("S"), QStringLiteral("k"));
    ini.EraseSection(QStringLiteral("S"));
    EXPECT_FALSE(QFileInfo::exists(ini.FileName()));
}

TEST(IniWriteLink, WritesThroughALinkAndKeepsIt) {
    TTempFolder folder;
    const QString target = folder.Write(QStringLiteral("real/a.ini"), "[S]\nk=1\n");
    const QString link = folder.File(QStringLiteral("link.ini"));
    // The target is relative to the folder of the link, not to the working folder, so the writer
    // has to resolve it from there. Renaming a new file over the link itself would replace the
    // link with a plain file and leave the target unchanged.
    ASSERT_TRUE(QFile::link(QStringLiteral("real/a.ini"), link)); // relative link
    TIniFile(link).WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(folder.Read(QStringLiteral("real/a.ini")), "[S]\nk=2\n");
}

// A write that fails throws the settings error and leaves whatever was there.
struct TFailCase {
    const char* Name;
    // Prepares the folder and returns the INI path to write.
    QString (*Prepare)(const TTempFolder&);
};

void PrintTo(const TFailCase& c, std::ostream* out) {
    *out << c.Name;
}

class IniWriteFails : public testing::TestWithParam<TFailCase> {};

// The state is recorded before the write and compared after it, since the cases differ in what
// exists at the start. A path that is a folder or is missing counts as no file, and then the
// content isn't compared.
TEST_P(IniWriteFails, ThrowsAndLeavesTheOldFile) {
    TTempFolder folder;
    const QString path = GetParam().Prepare(folder);
    QFile before(path);
    const QByteArray old = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
    before.close();
    const bool existed = QFileInfo(path).isFile();
    const QString parent = QFileInfo(path).absolutePath();
    // Remembered so that a write which creates a missing parent folder on its way to failing is
    // noticed.
    const bool parentExisted = QFileInfo::exists(parent);
    // A try block instead of EXPECT_THROW, because the message of the exception is checked as
    // well. It must name the path the caller gave.
    try {
        TIniFile(path).WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
        FAIL() << "no exception";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + path);
        EXPECT_EQ(std::string(e.what()), ("Unable to write to " + path).toStdString());
    }
    EXPECT_EQ(QFileInfo(path).isFile(), existed);
    EXPECT_EQ(QFileInfo::exists(parent), parentExisted);
    if (existed) {
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        // Comparing to a bool keeps a mismatch from printing the content, which is larger than
        // MaxFileSize in one case.
        EXPECT_TRUE(after.readAll() == old);
    }
    // No temporary file is left behind; the lock file stays by design.
    const QString lockFile = QFileInfo(TFileLock::LockFileOf(path)).fileName();
    // Hidden files are included so that a temporary file with a leading dot would be seen too.
    for (const QString& name : QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(name == "a.ini" || name == "plain" || name == lockFile) << name.toStdString();
}

// Each case blocks the write in another way: a plain file where the folder should be, a missing
// folder, a folder at the path itself, and a file too large to be read in first. The lambdas
// capture nothing, as they have to convert to the plain function pointer in TFailCase.
INSTANTIATE_TEST_SUITE_P(Cases, IniWriteFails,
                         testing::Values(TFailCase{"folder_is_a_plain_file",
                                                   [](const TTempFolder& f) {
                                                       f.Write(QStringLiteral("plain"), "x");
                                                       return f.File(QStringLiteral("plain/a.ini"));
                                                   }},
                                         TFailCase{"folder_missing_is_not_created",
                                                   [](const TTempFolder& f) {
                                                       return f.File(QStringLiteral("none/a.ini"));
                                                   }},
                                         TFailCase{"path_is_a_folder",
                                                   [](const TTempFolder& f) {
                                                       QDir(f.Path()).mkdir(
                                                           QStringLiteral("a.ini"));
                                                       return f.File(QStringLiteral("a.ini"));
                                                   }},
                                         TFailCase{"file_above_size_cap",
                                                   [](const TTempFolder& f) {
                                                       const QString path = f.Write(
                                                           QStringLiteral("a.ini"), "[S]\nk=1\n");
                                                       QFile file(path);
                                                       // Growing the file to one byte above the limit is
                                                       // the smallest size that must be refused.
                                                       if (!file.resize(TIniFile::MaxFileSize + 1))
                                                           throw std::runtime_error("resize");
                                                       return path;
                                                   }}),
                         CaseName<TFailCase>);

// The fields are QString and not C strings because one value is a single NUL, which would end a C
// string at once.
struct TRefusedCase {
    const char* Name;
    QString Section;
    QString Key;
    QString Value;
};

void PrintTo(const TRefusedCase& c, std::ostream* out) {
    *out << c.Name;
}

class IniWriteRefuses : public testing::TestWithParam<TRefusedCase> {};

TEST_P(IniWriteRefuses, TextThatWouldAddOtherEntries) {
    const TRefusedCase& c = GetParam();
    TTempFolder folder;
    const QString path = folder.Write(QStringLiteral("a.ini"), "[S]\nk=1\n");
    EXPECT_THROW(TIniFile(path).WriteString(c.Section, c.Key, c.Value), EIniFileException);
    EXPECT_EQ(folder.Read(QStringLiteral("a.ini")), "[S]\nk=1\n");
}

// Written out as given, each of these would read back as something else. The value
// "a\n[Boot]\nx=1" would become three lines and open a section Boot, the key a=b would come back
// as key a with the value b=v, and ;k would turn the entry into a comment. They are therefore
// refused before the file is touched, not escaped.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWriteRefuses,
    testing::Values(TRefusedCase{"value_with_newline", "S", "k", "a\n[Boot]\nx=1"},
                    TRefusedCase{"value_with_carriage_return", "S", "k", "a\rb"},
                    TRefusedCase{"value_with_nul", "S", "k", QString(QChar(0))},
                    TRefusedCase{"key_with_equals", "S", "a=b", "v"},
                    TRefusedCase{"key_opening_a_section", "S", "[T]", "v"},
                    TRefusedCase{"key_starting_a_comment", "S", ";k", "v"},
                    TRefusedCase{"section_with_newline", "S]\n[T", "k", "v"}),
    CaseName<TRefusedCase>);

TEST(IniWriteSeveral, WritesEveryEntryLikeSingleWrites) {
    TTempFolder folder;
    const QByteArray before = "; top\r\n[S]\r\nb=old\r\n\r\n[T]\r\nx=1\r\n";
    const QString batch = folder.Write(QStringLiteral("batch.ini"), before);
    const QString single = folder.Write(QStringLiteral("single.ini"), before);
    // The list holds the awkward cases: B matches the existing b without case, c has an empty
    // value, and a comes twice, so its second value 3 must replace the 1 written earlier in the
    // same batch.
    const TIniFile::TEntries entries = {{"a", "1"}, {"B", "2"}, {"c", ""}, {"a", "3"}};
    TIniFile(batch).WriteStrings(QStringLiteral("S"), entries);
    // The expected result isn't spelled out but produced by single writes in the same order, which
    // ties the batch to the behaviour tested above.
    for (const auto& [key, value] : entries)
        TIniFile(single).WriteString(QStringLiteral("S"), key, value);
    EXPECT_EQ(folder.Read(QStringLiteral("batch.ini")), folder.Read(QStringLiteral("single.ini")));
    // A new section too.
    TIniFile(batch).WriteStrings(QStringLiteral("U"), entries);
    for (const auto& [key, value] : entries)
        TIniFile(single).WriteString(QStringLiteral("U"), key, value);
    EXPECT_EQ(folder.Read(QStringLiteral("batch.ini")), folder.Read(QStringLiteral("single.ini")));
}

TEST(IniWriteSeveral, NothingToWriteCreatesNoFile) {
    TTempFolder folder;
    // An empty list must not even leave the section heading behind.
    TIniFile(folder.File(QStringLiteral("a.ini"))).WriteStrings(QStringLiteral("S"), {});
    EXPECT_TRUE(QDir(folder.Path()).entryList(QDir::Files).isEmpty());
}

TEST(IniWriteSeveral, ARefusedEntryWritesNone) {
    TTempFolder folder;
    const QString path = folder.Write(QStringLiteral("a.ini"), "[S]\nk=1\n");
    // The bad entry comes last on purpose: the two good ones before it would already be in the
    // file if entries were checked and written one at a time.
    EXPECT_THROW(TIniFile(path).WriteStrings(QStringLiteral("S"),
                                             {{"k", "2"}, {"j", "3"}, {"bad", "a\n[Boot]"}}),
                 EIniFileException);
    EXPECT_EQ(folder.Read(QStringLiteral("a.ini")), "[S]\nk=1\n");
}

TEST(IniWriteSeveral, AFailedWriteWritesNone) {
    TTempFolder folder;
    // 8 bytes of entries, 3000 of filler and a line end make 3009 bytes, which fits under the
    // limit of 4096. Adding the long entry takes the file above 5000.
    const QByteArray old = "[S]\nk=1\n" + QByteArray(3000, 'x') + "\n";
    const QString path = folder.Write(QStringLiteral("a.ini"), old);
    {
        // Set after the old file has been written, and gone at the end of the block, so that it
        // affects just the write under test.
        TFileSizeLimit limit(4096);
        EXPECT_THROW(TIniFile(path).WriteStrings(QStringLiteral("S"),
                                                 {{"k", "2"}, {"long", QString(2000, u'v')}}),
                     EIniFileException);
    }
    EXPECT_EQ(folder.Read(QStringLiteral("a.ini")), old);
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{"a.ini"});
}

TEST(IniWriteFailsMidway, FullDiskLeavesTheOldFile) {
    // A rewrite bigger than the limit, once small enough to sit in the write buffer until the
    // commit, once bigger than that buffer.
    for (const int grow : {2000, 40000}) {
        TTempFolder folder;
        const QByteArray old = "[S]\nk=1\n" + QByteArray(3000, 'x') + "\n";
        const QString path = folder.Write(QStringLiteral("a.ini"), old);
        {
            TFileSizeLimit limit(4096);
            EXPECT_THROW(TIniFile(path).WriteString(QStringLiteral("S"), QStringLiteral("k"),
                                                    QString(grow, u'v')),
                         EIniFileException)
                << grow;
        }
        EXPECT_EQ(folder.Read(QStringLiteral("a.ini")), old) << grow;
        // A leftover partial copy would show up as a second name in this list.
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{"a.ini"}) << grow;
    }
}

TEST(IniHostile, OversizedFileReadsAsEmpty) {
    TTempFolder folder;
    const QString path = folder.Write(QStringLiteral("a.ini"), "[S]\nk=1\n");
    QFile file(path);
    ASSERT_TRUE(file.resize(100 * 1024 * 1024)); // sparse: costs no disk
    const TIniFile ini(path);
    // Reading a file above the size limit gives defaults without an error. Writing to such a file
    // throws instead, because the entries it holds would otherwise be lost.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), "d");
}

TEST(IniHostile, LongestAcceptedSingleLineIsCut) {
    TTempFolder folder;
    QByteArray text = "[S]\nk=";
    // Fills the file to exactly MaxFileSize, counting the 6 bytes already there, so it checks that
    // the limit itself is still accepted. The value has no line end and runs to the end of the
    // file.
    text.append(QByteArray(TIniFile::MaxFileSize - text.size(), 'a'));
    const TIniFile ini(folder.Write(QStringLiteral("a.ini"), text));
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k")), QString(2047, u'a'));
}

TEST(IniHostile, PipeReadsAsEmptyWithoutBlocking) {
    TTempFolder folder;
    const QString path = folder.File(QStringLiteral("a.ini"));
    // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
    // here, so a reader that opened it like a file would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), "d");
    // Writing has to fail: a pipe has no old content to carry over, and replacing it would destroy
    // it.
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")),
                 EIniFileException);
}

// Two programs writing their own keys into one settings file at once: neither loses a key.
// Threads stand in for the programs; every write opens the file on its own.
TEST(IniConcurrent, TwoWritersAtOnceLoseNoKey) {
    TTempFolder folder;
    const QString path = folder.File(QStringLiteral("Joliq.ini"));
    constexpr int PerWriter = 150;
    auto writer = [&path](QChar letter) {
        // Each thread has its own object, so nothing but the file is shared and any protection has
        // to work between separate openings of it.
        const TIniFile ini(path);
        for (int i = 0; i < PerWriter; ++i)
            ini.WriteString(QStringLiteral("S"), QStringLiteral("%1%2").arg(letter).arg(i),
                            QString::number(i));
    };
    std::thread a(writer, u'a');
    std::thread b(writer, u'b');
    a.join();
    b.join();
    // Each lost update lowers the count, so anything under 2 * 150 = 300 shows that a write was
    // overwritten.
    EXPECT_EQ(TIniFile(path).ReadSection(QStringLiteral("S")).size(), 2 * PerWriter);
}

} // namespace
