// kwinto-tool contactsheet, run as a user runs it.
#include "codecs/TImageFile.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct TRun {
    // Stays -1 for a run that did not end normally, a value that none of the expected exit codes
    // equals.
    int Exit = -1;
    QStringList Lines;
    QString Err;
};

class ContactsheetTool : public testing::Test {
protected:
    TTempFolder FTemp;

    // Starts the tool inside the temporary folder, so tests pass plain file names and output lands
    // there too. Standard output and error are kept apart, as the tests check sheet names in one
    // and messages in the other.
    TRun Run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(FTemp.Path());
        process.start(QStringLiteral(KWINTO_TOOL),
                      QStringList{QStringLiteral("contactsheet")} + arguments);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The space, comma and non-ASCII letter in each name test how arguments and captions cope with
    // them. Seeds start at 1 and differ per photo, so no two have the same pixels.
    QStringList Photos(int count, const QString& prefix = QStringLiteral("photo")) {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("%1 %2, ü.jpg").arg(prefix).arg(i);
            FTemp.Write(name, TestPictures::JpegBytes(TestPictures::PhotoLike(400, 300, i + 1)));
            names << name;
        }
        return names;
    }
};

// Five photos at two per sheet need three sheets, the last one half filled.
TEST_F(ContactsheetTool, JpegPerSheetNumberedFromTheSecond) {
    const TRun run = Run(QStringList{QStringLiteral("--out"), QStringLiteral("sheet.jpg"),
                                     QStringLiteral("--per-page"), QStringLiteral("2"),
                                     QStringLiteral("--orientation"), QStringLiteral("landscape"),
                                     QStringLiteral("--names"), QStringLiteral("--frames")} +
                         Photos(5));
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Lines, (QStringList{QStringLiteral("sheet.jpg"), QStringLiteral("sheet-2.jpg"),
                                      QStringLiteral("sheet-3.jpg")}));
    for (const QString& name : run.Lines)
        EXPECT_EQ(TImageFile::ReadSize(FTemp.File(name)), QSize(1600, 1200));
}

TEST_F(ContactsheetTool, PdfHasOnePagePerSheet) {
    const TRun run = Run(QStringList{QStringLiteral("--out"), QStringLiteral("sheets.pdf"),
                                     QStringLiteral("--per-page"), QStringLiteral("4")} +
                         Photos(9));
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    const QString pdf = QString::fromLatin1(FTemp.Read(QStringLiteral("sheets.pdf")));
    // [^s] keeps the "/Type /Pages" tree node out of the count. Nine photos at four per page make
    // three pages.
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 3);
}

// Exit code 1 stands for a partly failed run, as opposed to 2 for wrong usage. The sheet must
// still exist, in the upright 1200 x 1600 used when no orientation is given.
TEST_F(ContactsheetTool, UnreadablePhotoIsReportedAndTheOthersStillPrint) {
    FTemp.Write(QStringLiteral("broken.jpg"), "not a picture");
    const TRun run = Run(QStringList{QStringLiteral("--out"), QStringLiteral("s.jpg"),
                                     QStringLiteral("--per-page"), QStringLiteral("2"),
                                     QStringLiteral("broken.jpg")} +
                         Photos(1));
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("broken.jpg: "))) << run.Err.toStdString();
    EXPECT_EQ(TImageFile::ReadSize(FTemp.File(QStringLiteral("s.jpg"))), QSize(1200, 1600));
}

struct TUsageCase {
    const char* Name;
    QStringList Arguments;
};

// The test never creates a.jpg, so exit code 2 with the usage text also shows that wrong arguments
// are reported as such even when the photo is missing.
TEST_F(ContactsheetTool, WrongUsageExitsTwo) {
    const QList<TUsageCase> cases{
        {"no --out", {QStringLiteral("a.jpg")}},
        {"no photo", {QStringLiteral("--out"), QStringLiteral("s.pdf")}},
        {"unknown extension",
         {QStringLiteral("--out"), QStringLiteral("s.png"), QStringLiteral("a.jpg")}},
        {"unsupported count",
         {QStringLiteral("--out"), QStringLiteral("s.pdf"), QStringLiteral("--per-page"),
          QStringLiteral("5"), QStringLiteral("a.jpg")}},
        {"bad orientation",
         {QStringLiteral("--out"), QStringLiteral("s.pdf"), QStringLiteral("--orientation"),
          QStringLiteral("sideways"), QStringLiteral("a.jpg")}}};
    for (const TUsageCase& c : cases) {
        const TRun run = Run(c.Arguments);
        EXPECT_EQ(run.Exit, 2) << c.Name;
        EXPECT_TRUE(run.Err.contains(QStringLiteral("usage:"))) << c.Name;
    }
    // Checked once after all cases: several of them name s.pdf as output, and none may leave it
    // behind.
    EXPECT_FALSE(QFile::exists(FTemp.File(QStringLiteral("s.pdf"))));
}

} // namespace
