/*
 * Checks how a settings text for XScreenSaver is edited so that one program is listed and chosen.
 * A table of before and after texts drives WithProgram, and EntryIndex then reads its result, so
 * the selected number written and the position found have to agree. Two plain tests cover the
 * quoting of the path and a settings text made from scratch.
 */
#include "platform/TXScreensaverConfig.h"

#include <gtest/gtest.h>

namespace {

const QString Program = QStringLiteral("/opt/Tolvar software/velmorax");
// The list line WithProgram is expected to write. The path is quoted because it holds a space, and
// the line ends in a literal \n and a backslash that continues the list. There is no real line
// break at the end, so the cases add their own.
const QByteArray Entry = "\t\t\t\t'/opt/Tolvar software/velmorax' --root \\n\\";

// After is the whole expected text, and Index counts from 0 among the entries of the programs
// list.
struct TConfigCase {
    const char* Name;
    QByteArray Before;
    QByteArray After;
    int Index;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the struct's
// bytes.
void PrintTo(const TConfigCase& c, std::ostream* out) {
    *out << c.Name;
}

class XScreensaverConfig : public testing::TestWithParam<TConfigCase> {};

TEST_P(XScreensaverConfig, PutsTheProgramInAndChoosesIt) {
    const TConfigCase& c = GetParam();
    const QByteArray after = TXScreensaverConfig::WithProgram(c.Before, Program);
    EXPECT_EQ(after, c.After);
    EXPECT_EQ(TXScreensaverConfig::EntryIndex(after, Program), c.Index);
    // Doing it again changes nothing.
    EXPECT_EQ(TXScreensaverConfig::WithProgram(after, Program), after);
}

// The dash switches the GL entry off, but it still takes a number: maze is 0, superquadrics 1,
// xmatrix 2, so the added program gets 3.
const QByteArray Typical = "# XScreenSaver Preferences File\n"
                           "mode:\t\trandom\n"
                           "selected:\t-1\n"
                           "programs:\t\t\t\t\t\t\t\t      \\\n"
                           "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
                           "  - GL: \t\t\t\tsuperquadrics -root\t\t\t    \\n\\\n"
                           "\t\t\t\txmatrix -root\t    \\n\\\n"
                           "\n"
                           "\n"
                           "pointerPollTime:  0:00:05\n";

// Options already present are rewritten where they stand, and missing ones go at the end. An entry
// without a separator has to stay last, so the program goes in before qix and gets 1. Switching on
// drops the dash and keeps the rest of the line. A line after a trailing backslash belongs to the
// value above it, so that mode: line is left alone and a real one is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, XScreensaverConfig,
    testing::Values(
        TConfigCase{"typical_file_entry_added_last", Typical,
                    "# XScreenSaver Preferences File\n"
                    "mode:\t\tone\n"
                    "selected:\t\t3\n"
                    "programs:\t\t\t\t\t\t\t\t      \\\n"
                    "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
                    "  - GL: \t\t\t\tsuperquadrics -root\t\t\t    \\n\\\n"
                    "\t\t\t\txmatrix -root\t    \\n\\\n" +
                        Entry +
                        "\n"
                        "\n"
                        "\n"
                        "pointerPollTime:  0:00:05\n",
                    3},
        TConfigCase{"already_listed_is_chosen",
                    "programs:\t\\\n\t\tmaze -root \\n\\\n" + Entry + "\n\t\tqix -root \\n\\\n\n",
                    "programs:\t\\\n\t\tmaze -root \\n\\\n" + Entry +
                        "\n\t\tqix -root \\n\\\n\nmode:\t\tone\nselected:\t\t1\n",
                    1},
        TConfigCase{"switched_off_entry_switched_on",
                    "programs:\t\\\n  -\t'/opt/Tolvar software/velmorax' --root \\n\\\n\n",
                    "programs:\t\\\n  \t'/opt/Tolvar software/velmorax' --root \\n\\\n\n"
                    "mode:\t\tone\nselected:\t\t0\n",
                    0},
        TConfigCase{"last_entry_without_separator_stays_last",
                    "programs:\t\\\n\t\tmaze -root \\n\\\n\t\tqix -root\nlock: False\n",
                    "programs:\t\\\n\t\tmaze -root \\n\\\n" + Entry +
                        "\n\t\tqix -root\nlock: False\nmode:\t\tone\nselected:\t\t1\n",
                    1},
        TConfigCase{"programs_on_one_line", "programs: maze -root\nmode: random\n",
                    "programs:\t\\\n\t\t\t\tmaze -root \\n\\\n" + Entry +
                        "\n\nmode:\t\tone\nselected:\t\t1\n",
                    1},
        TConfigCase{"no_programs_list", "lock: False\n",
                    "lock: False\nprograms:\t\\\n" + Entry + "\n\nmode:\t\tone\nselected:\t\t0\n",
                    0},
        TConfigCase{"continued_value_looking_like_an_option",
                    "textLiteral: a \\\nmode: not an option\nprograms:\t\\\n" + Entry + "\n\n",
                    "textLiteral: a \\\nmode: not an option\nprograms:\t\\\n" + Entry +
                        "\n\nmode:\t\tone\nselected:\t\t0\n",
                    0}),
    [](const testing::TestParamInfo<TConfigCase>& test) { return std::string(test.param.Name); });

TEST(XScreensaverCommand, QuotesForTheShellOrRefuses) {
    EXPECT_EQ(TXScreensaverConfig::Command(QStringLiteral("/a b/$(x);y")), "'/a b/$(x);y' --root");
    // An empty command means the path was refused; WithProgram then returns its input unchanged.
    for (const char* path : {"/a'b", "/a\"b", "/a\\b", "/a\nb", ""})
        EXPECT_TRUE(TXScreensaverConfig::Command(QString::fromUtf8(path)).isEmpty()) << path;
    EXPECT_EQ(TXScreensaverConfig::WithProgram("mode: random\n", QStringLiteral("/a'b")),
              "mode: random\n");
}

TEST(XScreensaverCommand, NewFileRunsOnlyTheProgram) {
    const QByteArray text = TXScreensaverConfig::NewFile(Program);
    EXPECT_EQ(TXScreensaverConfig::EntryIndex(text, Program), 0);
    // The leading line break ties the match to the start of a line.
    EXPECT_TRUE(text.contains("\nmode:\t\tone\n"));
    EXPECT_TRUE(text.contains("\nselected:\t0\n"));
}

} // namespace
