#include "platform/TShell.h"

#include "TCommandRecorder.h"
#include "TScopedEnvironment.h"
#include "support/TTempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Names that a shell would split, expand or run; each must arrive as one argument.
const QStringList HostileTargets{
    "/tmp/my photos/holiday 1.jpg", "/tmp/it's \"quoted\".jpg",
    "/tmp/a;touch pwned.jpg",       "/tmp/$(touch pwned).jpg",
    "/tmp/`id` & | > < *.jpg",      "https://example.org/buy/?prodID=1&picName=a b",
};

class Shell : public testing::Test {
protected:
    // FCommands is built on FEnvironment, so this member must be declared first; it is then also
    // destroyed last.
    TScopedEnvironment FEnvironment;
    TCommandRecorder FCommands{FEnvironment};
};

TEST_F(Shell, OpenDocumentPassesTheTargetAsOneArgument) {
    FCommands.Add(QStringLiteral("xdg-open"));
    for (const QString& target : HostileTargets)
        ASSERT_TRUE(TShell::OpenDocument(target)) << target.toStdString();
    const QList<QStringList> calls = FCommands.WaitForCalls(int(HostileTargets.size()));
    ASSERT_EQ(calls.size(), HostileTargets.size());
    // Detached starts may finish in any order.
    for (const QString& target : HostileTargets)
        EXPECT_TRUE(calls.contains(QStringList{"xdg-open", target})) << target.toStdString();
}

TEST_F(Shell, OpenDocumentKeepsANameFromBeingAnOption) {
    FCommands.Add(QStringLiteral("xdg-open"));
    ASSERT_TRUE(TShell::OpenDocument(QStringLiteral("--help")));
    // A leading dash would be read as an option, so "--help" must arrive as "./--help", which
    // names the same file.
    EXPECT_EQ(FCommands.WaitForCalls(1), (QList<QStringList>{{"xdg-open", "./--help"}}));
    EXPECT_FALSE(TShell::OpenDocument(QString()));
}

struct TOpenerCase {
    const char* Name;
    const char* Opener; // the stand-in's script; nullptr: no opener on the PATH
    bool Failure;
};

class OpenDocumentChecked : public Shell, public testing::WithParamInterface<TOpenerCase> {};

// A web address the desktop cannot open must not fail silently.
TEST_P(OpenDocumentChecked, ReportsAnOpenerThatCannotOpen) {
    const TOpenerCase& c = GetParam();
    if (c.Opener)
        FCommands.Add(QStringLiteral("xdg-open"), QLatin1String(c.Opener));
    // A counter rather than a flag, so that reporting one failure twice is caught too.
    int failures = 0;
    const QString address = HostileTargets.last();
    TShell::OpenDocument(address, [&failures] { ++failures; });
    // Done once the opener's process is gone.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); }, 10000));
    EXPECT_EQ(failures, c.Failure ? 1 : 0);
    if (c.Opener) {
        EXPECT_EQ(FCommands.Calls(), (QList<QStringList>{{"xdg-open", address}}));
    }
}

// An empty script ends normally and counts as opened. A non-zero exit and an opener that cannot be
// found must each give one failure.
INSTANTIATE_TEST_SUITE_P(Cases, OpenDocumentChecked,
                         testing::Values(TOpenerCase{"opened", "", false},
                                         TOpenerCase{"no_browser", "exit 3", true},
                                         TOpenerCase{"no_opener", nullptr, true}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(Shell, StartProgramWithArgumentsAndWorkingFolder) {
    TTempFolder work;
    // The stand-in records its working folder as its last argument.
    FCommands.Add(
        QStringLiteral("slydra"),
        QStringLiteral("printf '%s\\n' \"$PWD\" >> '%1'").arg(work.File(QStringLiteral("pwd"))));
    const QStringList arguments{HostileTargets[1], QStringLiteral("S")};
    ASSERT_TRUE(TShell::StartProgram(FCommands.BinFolder() + "/slydra", arguments, work.Path()));
    EXPECT_EQ(FCommands.WaitForCalls(1), (QList<QStringList>{QStringList{"slydra"} + arguments}));
    EXPECT_EQ(TCommandRecorder::WaitForFile(work.File(QStringLiteral("pwd"))),
              QFile::encodeName(work.Path()) + "\n");
    // A program that cannot be started must be reported at once through the result, even though
    // the start is detached.
    EXPECT_FALSE(TShell::StartProgram(FCommands.BinFolder() + "/none", {}));
}

TEST_F(Shell, RunAndWaitReportsTheExitCode) {
    FCommands.Add(QStringLiteral("good"));
    FCommands.Add(QStringLiteral("bad"), QStringLiteral("exit 3"));
    EXPECT_TRUE(TShell::RunAndWait(QStringLiteral("good"), HostileTargets));
    EXPECT_FALSE(TShell::RunAndWait(QStringLiteral("bad"), {}));
    EXPECT_FALSE(TShell::RunAndWait(QStringLiteral("missing"), {}));
    // RunAndWait returns after the program has ended, so the records are complete and in call
    // order. "missing" never ran and leaves none.
    EXPECT_EQ(FCommands.Calls(),
              (QList<QStringList>{QStringList{"good"} + HostileTargets, QStringList{"bad"}}));
}

TEST_F(Shell, RunAndWaitStopsAProgramThatHangs) {
    // exec replaces the script's shell with sleep, so stopping the started process stops the sleep
    // itself and leaves no child behind.
    FCommands.Add(QStringLiteral("hang"), QStringLiteral("exec sleep 60"));
    FEnvironment.Set("PATH", QFile::encodeName(FCommands.BinFolder()) + ":/usr/bin:/bin");
    EXPECT_FALSE(TShell::RunAndWait(QStringLiteral("hang"), {}, 200));
}

TEST_F(Shell, RunAndCaptureHandsBackTheOutput) {
    FCommands.Add(QStringLiteral("lister"), QStringLiteral("printf 'one\\ntwo\\n'"));
    QByteArray output;
    EXPECT_TRUE(TShell::RunAndCapture(QStringLiteral("lister"), {}, output));
    // The output comes back unaltered, including the final newline.
    EXPECT_EQ(output, "one\ntwo\n");
}

} // namespace
