/*
 * Runs the import's windows as a user meets them: the collision question, the progress dialog, the
 * report and the closing message. The parameterized part opens the question by itself and checks
 * the answer and the flag it hands back. The other part imports real files from a camera folder
 * into an album and looks at both the dialogs and the files. TModalHandler gets its steps in the
 * order the dialogs are expected, and it must be set up before the import starts, since the steps
 * do the clicking while a dialog is open.
 */
#include "albums/TPhotoImport.h"
#include "albums/TWindowImportDialogs.h"
#include "albums/TfrmImportDialog.h"
#include "albums/TfrmImportMessage.h"

#include "codecs/TJpegEncoder.h"
#include "common/TMessageDialog.h"
#include "common/TProgressDialog.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QApplication>
#include <QPushButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct TQuestionCase {
    const char* Name;
    const char* Button; // nullptr: closed with Escape
    bool Tick;
    TImportAnswer Answer;
};

class ImportQuestion : public testing::TestWithParam<TQuestionCase> {};

TEST_P(ImportQuestion, EachButtonGivesItsAnswerAndClosingIsSkip) {
    const TQuestionCase& c = GetParam();
    TfrmImportDialog question;
    TModalHandler modal({[&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Warning");
        EXPECT_EQ(question.lblFile->text(), "Filename a b.jpg already exists.");
        EXPECT_EQ(question.lblQuestion->text(), "What would you like to do?");
        EXPECT_FALSE(question.cbAllCases->isChecked());
        // Left to right as the user reads them.
        EXPECT_LT(question.btnRename->x(), question.btnOverwrite->x());
        EXPECT_LT(question.btnOverwrite->x(), question.btnSkip->x());
        // Clicks 4 pixels from the left edge, on the box itself, because the middle of a wide
        // check box can lie outside its clickable part.
        if (c.Tick)
            QTest::mouseClick(question.cbAllCases, Qt::LeftButton, {},
                              QPoint(4, question.cbAllCases->height() / 2));
        if (c.Button)
            TModalHandler::Click(dialog, c.Button);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    }});
    // Starts as the opposite of the expected value, so that an Execute which leaves the flag alone
    // is caught: in the rename case it goes in as true and must come back false.
    bool allCases = !c.Tick;
    EXPECT_EQ(question.Execute("a b.jpg", allCases), c.Answer);
    EXPECT_EQ(allCases, c.Tick);
}

// The last case shows that Escape does not lose the tick: the answer is Skip and the flag still
// comes back true. The names become part of the test names, so they are limited to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportQuestion,
    testing::Values(TQuestionCase{"rename", "Rename automatically", false, TImportAnswer::Rename},
                    TQuestionCase{"overwrite_in_all_cases", "Overwrite", true,
                                  TImportAnswer::Overwrite},
                    TQuestionCase{"skip", "Skip", false, TImportAnswer::Skip},
                    TQuestionCase{"escape_in_all_cases", nullptr, true, TImportAnswer::Skip}),
    [](const auto& c) { return std::string(c.param.Name); });

// A run of the real import through the windows: a camera folder and an album that already
// holds some of its photos.
class ImportWindows : public testing::Test {
protected:
    ImportWindows() {
        QDir().mkpath(FAlbum);
        QDir().mkpath(FCamera);
    }
    // The folder must exist already, which the constructor sees to. The picture is the same at
    // each call, as these tests tell files apart by name and not by contents.
    static QString Jpeg(const QString& folder, const QString& name) {
        QImage image(32, 24, QImage::Format_BGR888);
        image.fill(QColor(30, 120, 200));
        const QString path = QDir(folder).filePath(name);
        TJpegEncoder::EncodeToFile(image, path);
        return path;
    }
    // Looks through the application's top-level windows by type, since the fixture holds no
    // pointer to the progress dialog. A hidden dialog does not count as shown.
    static bool ProgressShown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TProgressDialog*>(w) && w->isVisible())
                return true;
        return false;
    }
    // Builds the list text by hand: the quotes keep a blank or comma in a path from splitting it.
    // The final check runs while the dialogs object still exists, so it shows that the run itself
    // put the progress dialog away and not the destructor.
    void Import(const QStringList& names) {
        QStringList paths;
        for (const QString& name : names)
            paths << "\"" + QDir(FCamera).filePath(name) + "\"";
        QWidget parent;
        TWindowImportDialogs dialogs(&parent);
        TPhotoImport(dialogs).ImportPhotos(paths.join(','), FAlbum);
        EXPECT_FALSE(ProgressShown()) << "the progress dialog outlived the run";
    }
    // Answers one collision question, checking that the progress dialog made room for it.
    TModalHandler::TStep Answer(const QString& button, bool allCases, QString* asked = nullptr) {
        // Captures by value, because the step runs after this function has returned. The string
        // behind asked is written through its pointer and must live until the question has been
        // answered.
        return [=](QDialog& dialog) {
            auto& question = TModalHandler::As<TfrmImportDialog>(dialog);
            EXPECT_FALSE(ProgressShown());
            if (asked)
                *asked = question.lblFile->text();
            question.cbAllCases->setChecked(allCases);
            TModalHandler::Click(dialog, button);
        };
    }

    // Has to stay the first member: the two paths below are built from it, and members are
    // initialised in the order of their declaration.
    TTempFolder FTemp;
    QString FAlbum = FTemp.File("Albums/Album2");
    QString FCamera = FTemp.File("camera");
};

TEST_F(ImportWindows, InAllCasesSkipsEveryLaterCollisionAndTheReportCountsThem) {
    for (const char* name : {"a.jpg", "b.jpg"})
        Jpeg(FAlbum, name);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        Jpeg(FCamera, name);
    QString asked;
    QStringList report;
    // One question step is enough for two collisions: a.jpg is answered with the box ticked, and
    // b.jpg takes over that answer without a window. The next dialog is then the report.
    TModalHandler modal({Answer("Skip", true, &asked), [&](QDialog& dialog) {
                             auto& message = TModalHandler::As<TfrmImportMessage>(dialog);
                             EXPECT_EQ(dialog.windowTitle(), "Report");
                             report = message.Lines();
                             TModalHandler::Click(dialog, "Sluiten");
                         }});
    Import({"a.jpg", "b.jpg", "c.jpg"});
    EXPECT_EQ(asked, "Filename a.jpg already exists.");
    EXPECT_EQ(report, QStringList({"Filename a.jpg not imported.", "Filename b.jpg not imported.",
                                   "-----------------------", "2 photo(s) skipped",
                                   "0 existing photo(s) overwritten", "0 saved and renamed",
                                   "1 photos succesfully imported"}));
    EXPECT_TRUE(QFileInfo::exists(QDir(FAlbum).filePath("c.jpg")));

    // The remembered answer belonged to that run: the next one asks again.
    TModalHandler again({Answer("Rename automatically", false), [&](QDialog& dialog) {
                             report = TModalHandler::As<TfrmImportMessage>(dialog).Lines();
                             dialog.reject(); // the window's close box
                         }});
    Import({"a.jpg"});
    // The report of the second run replaced the first. With value(0) an empty report gives an
    // empty string, so the check fails instead of reading past the end of the list.
    EXPECT_EQ(report.value(0), "Filename a.jpg renamed to a_1.JPG (a.jpg already exists)");
    EXPECT_TRUE(QFileInfo::exists(QDir(FAlbum).filePath("a_1.JPG")));
}

TEST_F(ImportWindows, WithoutCollisionsOnlyTheSummaryMessageShows) {
    Jpeg(FCamera, "x.jpg");
    Jpeg(FCamera, "y.jpg");
    TModalHandler modal({[&](QDialog& dialog) {
        auto& message = TModalHandler::As<TMessageDialog>(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Message");
        // The label is found by its object name; if Label1 is renamed, findChild returns null and
        // this line breaks.
        EXPECT_EQ(message.findChild<QLabel*>("Label1")->text(), "2 photos succesfully imported");
        TModalHandler::Click(dialog, "OK");
    }});
    Import({"x.jpg", "y.jpg"});
    EXPECT_TRUE(QFileInfo::exists(QDir(FAlbum).filePath("y.jpg")));
}

TEST_F(ImportWindows, OnlySkippedFilesShowNothing) {
    Jpeg(FAlbum, "a.jpg");
    Jpeg(FCamera, "a.jpg");
    TModalHandler modal({Answer("Skip", false)}); // no report, no message after the question
    Import({"a.jpg"});
}

} // namespace
