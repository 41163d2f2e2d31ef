/*
 * Runs the slideshow chooser against a temporary program folder and checks what it lists, returns
 * and deletes. The fixture redirects the program folder before each test, and the tests write
 * their files and set captions, prompt or help topic before they call Execute. As Execute blocks,
 * a TModalHandler callback plays the user and copies the state of the open dialog into locals for
 * the checks that follow.
 */
#include "common/TFSelectFileDialog.h"
#include "common/PathRoutines.h"
#include "common/ProgramValues.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class SelectFileDialog : public testing::Test {
protected:
    // The program folder is a setting outside the dialog, so it must point at the temporary folder
    // before a test builds its dialog; the slideshows are then looked for below it.
    void SetUp() override { SetProgramFolder(FTemp.Path()); }
    static QListWidget& List(QDialog& d) {
        return *d.findChild<QListWidget*>(QStringLiteral("lbFiles"));
    }
    static QStringList Entries(QDialog& d) {
        QStringList entries;
        for (int i = 0; i < List(d).count(); ++i)
            entries << List(d).item(i)->text();
        return entries;
    }
    // The row counts from 0 in the order shown, so the row must exist in the list at that moment.
    static void ClickEntry(QDialog& d, int row) {
        QListWidget& list = List(d);
        const QRect rect = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Finds the button by its caption, so a test that renames the OK button has to ask for the new
    // text.
    static bool Enabled(QDialog& d, const char* caption) {
        return TModalHandler::Button(d, QLatin1String(caption)).isEnabled();
    }
    TTempFolder FTemp;
};

TEST_F(SelectFileDialog, WithoutSlideshowsNothingCanBeChosen) {
    TFSelectFileDialog dialog;
    QStringList entries;
    // Starts as true, the failing value, so the test cannot pass if the callback did not run.
    bool okAfterClick = true;
    TModalHandler modal({[&](QDialog& d) {
        entries = Entries(d);
        // The placeholder is an entry of the list like a file name, so clicking it must enable
        // neither OK nor Delete.
        ClickEntry(d, 0);
        okAfterClick = Enabled(d, "OK") || Enabled(d, "Delete");
        TModalHandler::Key(d, Qt::Key_Escape);
    }});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(entries, QStringList{"[No slideshows available]"});
    EXPECT_FALSE(okAfterClick);
    EXPECT_EQ(modal.Titles(), QStringList{"Select slideshow"});
}

TEST_F(SelectFileDialog, ListsSlideshowsOfAnyCaseAndReturnsTheChosenOne) {
    // The folder is spelled "Slideshow" here and "SlideShow" in the tests below; both must be
    // found, also on a file system that respects case.
    FTemp.Write(QStringLiteral("Slideshow/beach.QXV"), "1");
    FTemp.Write(QStringLiteral("Slideshow/party.qxv"), "2");
    FTemp.Write(QStringLiteral("Slideshow/notes.txt"), "3");
    TFSelectFileDialog dialog;
    dialog.SetOKCaption(QStringLiteral("Send by mail..."));
    QStringList entries;
    bool okAtStart = true;
    TModalHandler modal({[&](QDialog& d) {
        entries = Entries(d);
        okAtStart = Enabled(d, "Send by mail...");
        // Row 1 is party.qxv, because the list shows beach.QXV first; notes.txt is not listed.
        ClickEntry(d, 1);
        TModalHandler::Click(d, QStringLiteral("Send by mail..."));
    }});
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(entries, (QStringList{"beach.QXV", "party.qxv"}));
    EXPECT_FALSE(okAtStart);
    EXPECT_EQ(dialog.SelectedName(), "party.qxv");
}

TEST_F(SelectFileDialog, DoubleClickIsOK) {
    FTemp.Write(QStringLiteral("SlideShow/beach.QXV"), "1");
    TFSelectFileDialog dialog;
    TModalHandler modal({[&](QDialog& d) {
        QListWidget& list = List(d);
        const QPoint centre = list.visualItemRect(list.item(0)).center();
        // The first click selects the entry and the double-click that follows accepts the dialog,
        // so the callback must not touch the list after it.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
    }});
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.SelectedName(), "beach.QXV");
}

TEST_F(SelectFileDialog, DeleteRemovesTheFileAtOnceWithoutAQuestion) {
    const QString beach = FTemp.Write(QStringLiteral("SlideShow/beach.QXV"), "1");
    const QString party = FTemp.Write(QStringLiteral("SlideShow/party.QXV"), "2");
    TFSelectFileDialog dialog;
    bool goneWhileOpen = false;
    bool okAfter = true, deleteAfter = true;
    QStringList entries;
    TModalHandler modal({[&](QDialog& d) {
        ClickEntry(d, 0);
        TModalHandler::Click(d, QStringLiteral("Delete"));
        // Looked up before Cancel is clicked, which shows that the file goes when Delete is
        // pressed and not when the dialog closes.
        goneWhileOpen = !QFile::exists(beach);
        entries = Entries(d);
        // party.QXV is still listed, but nothing is selected after the deletion, so both buttons
        // must be disabled until another entry is clicked.
        okAfter = Enabled(d, "OK");
        deleteAfter = Enabled(d, "Delete");
        TModalHandler::Click(d, QStringLiteral("Cancel"));
    }});
    // Cancelling only means that no slideshow was chosen; it does not bring the deleted file back.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(modal.Calls(), 1) << "no confirmation dialog";
    EXPECT_TRUE(goneWhileOpen);
    EXPECT_TRUE(QFile::exists(party));
    EXPECT_EQ(entries, QStringList{"party.QXV"});
    EXPECT_FALSE(okAfter);
    EXPECT_FALSE(deleteAfter);
}

// RecordHelp is a plain function and cannot capture locals, so the topic is passed to the test
// through this variable.
QString ShownHelpTopic;
void RecordHelp(const QString& topic) {
    ShownHelpTopic = topic;
}

TEST_F(SelectFileDialog, HelpShowsTheCallersTopic) {
    TFSelectFileDialog dialog;
    dialog.SetHelpTopic(QStringLiteral("06"));
    SetHelpViewer(&RecordHelp);
    // A start value that differs from the expected topic, so a viewer that was not called is
    // noticed.
    ShownHelpTopic = QStringLiteral("none");
    TModalHandler modal({[](QDialog& d) {
        TModalHandler::Click(d, QStringLiteral("Help"));
        // Help leaves the dialog open, so the callback has to close it or Execute would not
        // return.
        d.reject();
    }});
    dialog.Execute();
    // The viewer was set outside the dialog and would stay in place for later tests, so it is
    // taken out again.
    SetHelpViewer(nullptr);
    EXPECT_EQ(ShownHelpTopic, "06");
}

TEST_F(SelectFileDialog, DeleteCanBeHiddenAndPromptSet) {
    TFSelectFileDialog dialog;
    dialog.SetDeleteVisible(false);
    dialog.SetPrompt(QStringLiteral("Select the slideshow you wish to email"));
    dialog.setWindowTitle(QStringLiteral("Email slideshow"));
    bool deleteShown = true;
    QString prompt;
    TModalHandler modal({[&](QDialog& d) {
        // Read while the dialog is open, since a child of a closed dialog is not visible in any
        // case and the check would prove nothing.
        deleteShown = d.findChild<QPushButton*>(QStringLiteral("btnDelete"))->isVisible();
        prompt = d.findChild<QLabel*>(QStringLiteral("lblPrompt"))->text();
        d.reject();
    }});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_FALSE(deleteShown);
    EXPECT_EQ(prompt, "Select the slideshow you wish to email");
    EXPECT_EQ(modal.Titles(), QStringList{"Email slideshow"});
}
} // namespace
