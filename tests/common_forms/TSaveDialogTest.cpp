/*
 * Checks how a typed name becomes the path of a saved file, first through the rules alone and then
 * through the dialog that applies them. The rules are driven by a table of inputs, each giving a
 * verdict and a file name. The dialog tests run the real modal form, with scripted steps that
 * type, click and answer the message boxes it opens. Both groups work on real files in a temporary
 * folder, because the verdicts depend on what exists on disk.
 */
#include "common/TSaveDialog.h"
#include "common/TMessageDialog.h"
#include "common/TSaveNameRules.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Program-like folder: SlideShow/old.QXV exists, SlideShow/album is a folder, "blocker" is a
// plain file (so "blocker/" cannot hold files, even for root).
class SaveFixture : public testing::Test {
protected:
    // The folder "other" has to exist for the table row that accepts a typed path into it, since
    // that row also has the writability check on.
    void SetUp() override {
        FTemp.Write(QStringLiteral("SlideShow/old.QXV"), "old");
        QDir().mkpath(FTemp.File(QStringLiteral("SlideShow/album")));
        QDir().mkpath(FTemp.File(QStringLiteral("other")));
        FTemp.Write(QStringLiteral("blocker"), "x");
    }
    QString Root() const { return FTemp.Path() + QLatin1Char('/'); }
    TTempFolder FTemp;
};

// One row of the table: the settings of the rules, the typed text, and the verdict and file name
// expected from them. The file name is compared for refused input too, so a refusal still has to
// fill it in.
struct TRuleCase {
    const char* Name;
    const char* Typed; // "$" stands for the temporary root
    const char* Folder;
    const char* Extension;
    bool AllowPath;
    bool CheckWritable;
    bool ConfirmOverwrite;
    const char* StartName;
    TSaveNameRules::TVerdict Verdict;
    const char* FileName; // relative to the root; "=" starts a literal name
};

class SaveNameRules : public SaveFixture, public testing::WithParamInterface<TRuleCase> {};

// The rows around "old" differ in one setting at a time. With start name "new" the existing
// old.QXV leads to a question; with "OLD" it counts as the file being edited and is accepted; with
// ConfirmOverwrite off it is accepted although the names differ.
const TRuleCase RuleCases[] = {
    {"extension_added", "holiday", "SlideShow/", ".QXV", false, true, true, "",
     TSaveNameRules::svAccept, "SlideShow/holiday.QXV"},
    {"extension_replaced", "holiday.txt", "SlideShow/", ".QXV", false, true, true, "",
     TSaveNameRules::svAccept, "SlideShow/holiday.QXV"},
    {"text_trimmed", "  holiday ", "SlideShow/", ".QXV", false, true, true, "",
     TSaveNameRules::svAccept, "SlideShow/holiday.QXV"},
    {"no_extension_kept_as_typed", "holiday.jpg", "SlideShow/", "", false, true, true, "",
     TSaveNameRules::svAccept, "SlideShow/holiday.jpg"},
    {"slash_refused", "other/holiday", "SlideShow/", ".QXV", false, true, true, "",
     TSaveNameRules::svPathRefused, "=other/holiday.QXV"},
    {"backslash_refused", "other\\holiday", "SlideShow/", ".QXV", false, true, true, "",
     TSaveNameRules::svPathRefused, "SlideShow/other\\holiday.QXV"},
    {"path_allowed_keeps_its_folder", "$other/holiday", "SlideShow/", ".QXV", true, true, true, "",
     TSaveNameRules::svAccept, "other/holiday.QXV"},
    {"folder_is_a_plain_file", "holiday", "blocker/", ".QXV", false, true, true, "",
     TSaveNameRules::svNotWritable, "blocker/holiday.QXV"},
    {"name_of_an_existing_folder", "album", "SlideShow/", "", false, true, true, "",
     TSaveNameRules::svNotWritable, "SlideShow/album"},
    {"unwritable_passes_unchecked", "holiday", "blocker/", ".QXV", false, false, true, "",
     TSaveNameRules::svAccept, "blocker/holiday.QXV"},
    {"other_existing_file_asks", "old", "SlideShow/", ".QXV", false, true, true, "new",
     TSaveNameRules::svAskOverwrite, "SlideShow/old.QXV"},
    {"start_name_kept_any_case", "old", "SlideShow/", ".QXV", false, true, true, "OLD",
     TSaveNameRules::svAccept, "SlideShow/old.QXV"},
    {"overwrite_not_confirmed", "old", "SlideShow/", ".QXV", false, true, false, "new",
     TSaveNameRules::svAccept, "SlideShow/old.QXV"},
};

TEST_P(SaveNameRules, VerdictAndFileName) {
    const TRuleCase& c = GetParam();
    TSaveNameRules rules;
    rules.Folder = Root() + QLatin1String(c.Folder);
    rules.Extension = QLatin1String(c.Extension);
    rules.AllowPath = c.AllowPath;
    rules.CheckWritable = c.CheckWritable;
    rules.ConfirmOverwrite = c.ConfirmOverwrite;
    rules.StartName = QLatin1String(c.StartName);
    QString typed = QString::fromLatin1(c.Typed);
    // The root is known only at run time, so the table writes "$other/holiday" and the test turns
    // it into an absolute path here.
    typed.replace(QLatin1String("$"), Root());
    QString fileName;
    EXPECT_EQ(rules.Check(typed, fileName), c.Verdict);
    const QString expected = QLatin1String(c.FileName);
    // A leading "=" means the rest is compared as it stands. The row slash_refused needs this:
    // "other/holiday" already holds a slash, so it comes back as "other/holiday.QXV" without the
    // folder in front, whereas a backslash does not stop the folder from being added.
    EXPECT_EQ(fileName, expected.startsWith('=') ? expected.mid(1) : Root() + expected);
    // Checked after every row, including the accepted ones: Check only judges the name, and
    // creating the file is left to the caller.
    EXPECT_FALSE(QFile::exists(Root() + QLatin1String("SlideShow/holiday.QXV")))
        << "the writability test leaves nothing behind";
}

// The row's Name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Cases, SaveNameRules, testing::ValuesIn(RuleCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// The dot in the folder "a.b" is left alone, because only the part after the last slash is
// searched. In "my.trip" the part after the dot counts as an extension and is lost, and "x.qxv"
// takes on the case of the forced extension.
TEST(SaveNameRulesExtension, ReplacesOnlyTheExtensionOfTheNamePart) {
    EXPECT_EQ(TSaveNameRules::ForceExtension("a.b/name", ".QXV"), "a.b/name.QXV");
    EXPECT_EQ(TSaveNameRules::ForceExtension("my.trip", ".QXV"), "my.QXV");
    EXPECT_EQ(TSaveNameRules::ForceExtension("x.qxv", ".QXV"), "x.QXV");
}

class SaveDialogForm : public SaveFixture {
protected:
    // The folder is passed without a trailing slash on purpose; the first dialog test expects
    // Folder() to return it with one.
    void Configure(TSaveDialog& dialog, const QString& proposed) {
        dialog.SetFolder(Root() + QStringLiteral("SlideShow"));
        dialog.SetExtension(QStringLiteral(".QXV"));
        dialog.SetFileName(proposed);
    }
    // Sends real key events rather than setting the text, so the form reacts as it does to a user,
    // including the enabling of OK.
    static void Type(QDialog& d, const QString& text) {
        auto* edit = d.findChild<QLineEdit*>(QStringLiteral("edtFileName"));
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static QString MessageText(QDialog& d) {
        return d.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    }
};

TEST_F(SaveDialogForm, TypedNameGoesIntoTheFolderWithTheExtension) {
    TSaveDialog dialog;
    Configure(dialog, QString());
    EXPECT_EQ(dialog.Folder(), Root() + "SlideShow/");
    // Both flags start as true, so the EXPECT_FALSE checks below also fail if the scripted step
    // never runs.
    bool okAtStart = true, okForBlanks = true;
    // Execute blocks until the form closes, so the handler with its steps has to exist before the
    // call. The step must also close the form, here with Return, or Execute would not come back.
    TModalHandler modal({[&](QDialog& d) {
        okAtStart = TModalHandler::Button(d, "OK").isEnabled();
        Type(d, QStringLiteral("   "));
        okForBlanks = TModalHandler::Button(d, "OK").isEnabled();
        Type(d, QStringLiteral("holiday"));
        TModalHandler::Key(d, Qt::Key_Return);
    }});
    EXPECT_TRUE(dialog.Execute());
    EXPECT_FALSE(okAtStart);
    EXPECT_FALSE(okForBlanks);
    EXPECT_EQ(dialog.FileName(), Root() + "SlideShow/holiday.QXV");
}

TEST_F(SaveDialogForm, RefusedPathShowsTheErrorAndStaysOpen) {
    TSaveDialog dialog;
    Configure(dialog, QStringLiteral("x"));
    QString error, caption, fieldAfter;
    bool openAfter = false;
    // The steps are used in the order the dialogs open, and they nest. Clicking OK in the first
    // step opens the error box, the second step closes it, and only then does the click return and
    // openAfter get its value.
    TModalHandler modal({[&](QDialog& d) {
                             Type(d, QStringLiteral("../x"));
                             TModalHandler::Click(d, "OK");
                             openAfter = d.isVisible();
                             // FileName() has two meanings: the field's raw text while the form is
                             // open, and the full path once it was accepted. Reading it after
                             // Execute would not show the first.
                             fieldAfter = dialog.FileName();
                             TModalHandler::Click(d, "Cancel");
                         },
                         [&](QDialog& d) {
                             error = MessageText(d);
                             caption = d.windowTitle();
                             TModalHandler::Click(d, "OK");
                         }});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(error, "You can only enter a filename. The location of saved files can not be "
                     "altered.");
    EXPECT_EQ(caption, "Error message");
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(fieldAfter, "../x") << "the raw text again while the dialog stays open";
}

TEST_F(SaveDialogForm, UnwritableNameIsReported) {
    TSaveDialog dialog;
    Configure(dialog, QStringLiteral("holiday"));
    // Replaces the folder set by Configure with the plain file "blocker", so no file can be
    // created below it and the name is refused.
    dialog.SetFolder(Root() + QStringLiteral("blocker"));
    QString error;
    TModalHandler modal({[&](QDialog& d) {
                             TModalHandler::Click(d, "OK");
                             // The form is still open after the error, so the step has to leave it
                             // itself; Escape counts as cancelling and makes Execute return false.
                             TModalHandler::Key(d, Qt::Key_Escape);
                         },
                         [&](QDialog& d) {
                             error = MessageText(d);
                             TModalHandler::Click(d, "OK");
                         }});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(error, Root() + "blocker/holiday.QXV can not be processed.");
}

TEST_F(SaveDialogForm, ReplacingAnotherFileAsksFirstWithNoAsDefault) {
    TSaveDialog dialog;
    Configure(dialog, QStringLiteral("new"));
    QString question, caption;
    bool openAfterNo = false;
    // Three dialogs take part. The first OK opens the question, which Return answers with No, so
    // the form is still visible afterwards. The second OK asks again, the third step answers Yes,
    // and the form closes with the path of the existing file.
    TModalHandler modal({[&](QDialog& d) {
                             Type(d, QStringLiteral("old"));
                             TModalHandler::Click(d, "OK");
                             openAfterNo = d.isVisible();
                             TModalHandler::Click(d, "OK");
                         },
                         [&](QDialog& d) {
                             question = MessageText(d);
                             caption = d.windowTitle();
                             TModalHandler::Key(d, Qt::Key_Return); // the default: No
                         },
                         [&](QDialog& d) { TModalHandler::Click(d, "Yes"); }});
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(question, "Photo old.QXV already exists. Overwrite?");
    EXPECT_EQ(caption, "Attention");
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(dialog.FileName(), Root() + "SlideShow/old.QXV");
}

TEST_F(SaveDialogForm, KeepingTheStartNameOfAnExistingFileSavesWithoutAsking) {
    TSaveDialog dialog;
    Configure(dialog, QStringLiteral("old"));
    dialog.SetPrompt(QStringLiteral("Please enter a filename for saving your slideshow"));
    QString prompt;
    TModalHandler modal({[&](QDialog& d) {
        prompt = d.findChild<QLabel*>(QStringLiteral("lblPrompt"))->text();
        TModalHandler::Click(d, "OK");
    }});
    EXPECT_TRUE(dialog.Execute());
    // One call means that only the form itself was opened, so no overwrite question came up even
    // though old.QXV exists.
    EXPECT_EQ(modal.Calls(), 1);
    EXPECT_EQ(prompt, "Please enter a filename for saving your slideshow");
    EXPECT_EQ(dialog.FileName(), Root() + "SlideShow/old.QXV");
}
} // namespace
