/*
 * Checks the folder listing helpers directly, then works the folder dialog as a user would.
 * Execute blocks until the dialog closes, so each test first gives TModalHandler a callback that
 * runs while the dialog is open, clicks or types in it and copies what it sees into locals. The
 * expectations compare those locals after Execute has returned, together with the selection the
 * dialog still holds. The fixture writes a small temporary folder with matching and non-matching
 * files and one subfolder.
 */
#include "common/TFSelectDirDialog.h"
#include "common/TFolderListing.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
TEST(FolderListing, DrivesStartAtTheRoot) {
    const QStringList drives = TFolderListing::Drives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.front(), "/");
    // The root may also turn up among the mounted volumes, so it is checked to be listed once.
    EXPECT_EQ(drives.count(QStringLiteral("/")), 1);
}

TEST(FolderListing, DriveOfIsTheLongestContainingRoot) {
    // "/media/usb" is a plain text prefix of both "/media/usb2/photos" and "/media/usbx" but
    // contains neither. A match must end at a path separator or at the end of the path, which
    // leaves "/" for the last case.
    const QStringList drives{"/", "/media/usb", "/media/usb2"};
    EXPECT_EQ(TFolderListing::DriveOf("/media/usb2/photos", drives), "/media/usb2");
    EXPECT_EQ(TFolderListing::DriveOf("/media/usb", drives), "/media/usb");
    EXPECT_EQ(TFolderListing::DriveOf("/media/usbx", drives), "/");
}

TEST(FolderListing, PathFromRoot) {
    // The trailing slash must not add an extra last entry, and the root alone gives one entry, not
    // an empty list.
    EXPECT_EQ(TFolderListing::PathFromRoot("/home/ann/"), (QStringList{"/", "/home", "/home/ann"}));
    EXPECT_EQ(TFolderListing::PathFromRoot("/"), QStringList{"/"});
}

TEST(FolderListing, FilesMatchAnyMaskWithoutCase) {
    TTempFolder temp;
    // Written out of order to show that the result is sorted by name without case. "e.jpg.txt"
    // checks that a mask must cover the whole name, not just a part of it.
    for (const char* name : {"b.JPG", "a.jpg", "c.bmp", "d.png", "e.jpg.txt"})
        temp.Write(QLatin1String(name), "x");
    // A directory whose name fits the mask must still be left out of the file list.
    QDir().mkpath(temp.File(QStringLiteral("folder.jpg")));
    EXPECT_EQ(TFolderListing::Files(temp.Path(), "*.jpg;*.BMP"),
              (QStringList{"a.jpg", "b.JPG", "c.bmp"}));
}

class SelectDirDialog : public testing::Test {
protected:
    // Two files fit the *.QXV mask in different case and one does not fit. The nested file also
    // provides the subfolder that the tests open.
    void SetUp() override {
        FTemp.Write(QStringLiteral("holiday.QXV"), "1");
        FTemp.Write(QStringLiteral("party.qxv"), "2");
        FTemp.Write(QStringLiteral("notes.txt"), "3");
        FTemp.Write(QStringLiteral("Sub/inner.QXV"), "4");
    }
    // The result is dereferenced at once, so the name must be the object name of a list that the
    // dialog really has.
    static QListWidget& List(QDialog& d, const char* name) {
        return *d.findChild<QListWidget*>(QLatin1String(name));
    }
    // Trims each entry, so spaces around the text of a list item do not matter in comparisons.
    // Find does the same.
    static QStringList Texts(QListWidget& list) {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text().trimmed();
        return texts;
    }
    // Gives null when no entry has the text, so the click helpers must be called with a text that
    // is in the list at that moment.
    static QListWidgetItem* Find(QListWidget& list, const QString& text) {
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i)->text().trimmed() == text)
                return list.item(i);
        return nullptr;
    }
    static void ClickItem(QListWidget& list, const QString& text,
                          Qt::KeyboardModifiers modifiers = {}) {
        const QRect rect = list.visualItemRect(Find(list, text));
        // The click goes to the viewport because visualItemRect gives viewport coordinates, and
        // the viewport is the widget that gets a list's mouse events.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    static void DoubleClickItem(QListWidget& list, const QString& text) {
        const QPoint centre = list.visualItemRect(Find(list, text)).center();
        // A real double-click arrives as a press and release followed by the double-click event,
        // so the plain click is sent first.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
    }
    static bool OKEnabled(QDialog& d) { return TModalHandler::Button(d, "OK").isEnabled(); }
    TTempFolder FTemp;
};

TEST_F(SelectDirDialog, ChosenFilesComeBackWithTheirFolder) {
    TFSelectDirDialog dialog;
    QStringList files;
    bool okAtStart = true, okAfterClick = false;
    TModalHandler modal({[&](QDialog& d) {
        files = Texts(List(d, "lbFiles"));
        okAtStart = OKEnabled(d);
        ClickItem(List(d, "lbFiles"), "holiday.QXV");
        okAfterClick = OKEnabled(d);
        // Ctrl adds to the selection instead of replacing it. SelectedFiles() then has both files,
        // while FilePath() gives the one clicked last, party.qxv.
        ClickItem(List(d, "lbFiles"), "party.qxv", Qt::ControlModifier);
        TModalHandler::Click(d, "OK");
    }});
    EXPECT_TRUE(dialog.Execute(FTemp.Path()));
    EXPECT_EQ(files, (QStringList{"holiday.QXV", "party.qxv"})) << "mask *.QXV without case";
    EXPECT_FALSE(okAtStart);
    EXPECT_TRUE(okAfterClick);
    EXPECT_EQ(dialog.SelectedFolder(), FTemp.Path());
    EXPECT_EQ(dialog.FilePath(), FTemp.Path() + "/party.qxv");
    EXPECT_EQ(dialog.SelectedFiles(),
              (QStringList{FTemp.Path() + "/holiday.QXV", FTemp.Path() + "/party.qxv"}));
    EXPECT_EQ(modal.Titles(), QStringList{"Directory"});
}

TEST_F(SelectDirDialog, OpeningAFolderListsItsFilesAndDisablesOK) {
    TFSelectDirDialog dialog;
    QStringList folders, files;
    bool okAfterFolderChange = true;
    TModalHandler modal({[&](QDialog& d) {
        folders = Texts(List(d, "lbFolders"));
        // Choosing a file first enables OK, so finding it disabled after the folder change shows
        // that the old choice was dropped.
        ClickItem(List(d, "lbFiles"), "holiday.QXV");
        DoubleClickItem(List(d, "lbFolders"), "Sub");
        okAfterFolderChange = OKEnabled(d);
        files = Texts(List(d, "lbFiles"));
        DoubleClickItem(List(d, "lbFiles"), "inner.QXV"); // double-click is OK
    }});
    EXPECT_TRUE(dialog.Execute(FTemp.Path()));
    // The list starts with the path from the root down to the current folder and goes on with its
    // subfolders, so "/" comes first and "Sub", the only subfolder, last.
    EXPECT_EQ(folders.last(), "Sub");
    EXPECT_EQ(folders.front(), "/");
    EXPECT_FALSE(okAfterFolderChange);
    EXPECT_EQ(files, QStringList{"inner.QXV"});
    EXPECT_EQ(dialog.SelectedFolder(), FTemp.Path() + "/Sub");
    EXPECT_EQ(dialog.FilePath(), FTemp.Path() + "/Sub/inner.QXV");
}

TEST_F(SelectDirDialog, MissingStartFolderLeavesTheChooserWhereItWas) {
    TFSelectDirDialog dialog;
    dialog.SetDirectory(FTemp.File(QStringLiteral("sub"))); // found without case
    EXPECT_EQ(dialog.SelectedFolder(), FTemp.Path() + "/Sub");
    TModalHandler modal({[](QDialog& d) { TModalHandler::Key(d, Qt::Key_Escape); }});
    // The start folder does not exist, so the folder set before must survive both the failed
    // change and the Escape.
    EXPECT_FALSE(dialog.Execute(FTemp.File(QStringLiteral("missing"))));
    EXPECT_EQ(dialog.SelectedFolder(), FTemp.Path() + "/Sub");
}

TEST_F(SelectDirDialog, WithoutFileModeOKIsAtOnceAvailable) {
    TFSelectDirDialog dialog(TFSelectDirDialog::spInstall);
    // Without file mode the folder itself is the answer, so OK needs no selected file and the file
    // list is hidden.
    dialog.SetFileMode(false);
    bool ok = false, filesShown = true;
    QString prompt;
    TModalHandler modal({[&](QDialog& d) {
        ok = OKEnabled(d);
        // Has to be read inside the callback: once the dialog is closed its children count as not
        // visible, whatever the mode was.
        filesShown = List(d, "lbFiles").isVisible();
        prompt = d.findChild<QLabel*>(QStringLiteral("lbSelectDir"))->text();
        TModalHandler::Key(d, Qt::Key_Return);
    }});
    EXPECT_TRUE(dialog.Execute(FTemp.Path()));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(filesShown);
    EXPECT_EQ(prompt, "Select which directory you want to install to");
    EXPECT_EQ(dialog.SelectedFolder(), FTemp.Path());
}

TEST_F(SelectDirDialog, BrowsingPromptAndSingleSelection) {
    TFSelectDirDialog dialog;
    // The same clicks as in the multiple selection test, but now the Ctrl-click replaces the first
    // file, so only party.qxv comes back.
    dialog.SetMultiSelect(false);
    QString prompt;
    TModalHandler modal({[&](QDialog& d) {
        prompt = d.findChild<QLabel*>(QStringLiteral("lbSelectDir"))->text();
        ClickItem(List(d, "lbFiles"), "holiday.QXV");
        ClickItem(List(d, "lbFiles"), "party.qxv", Qt::ControlModifier);
        TModalHandler::Click(d, "OK");
    }});
    EXPECT_TRUE(dialog.Execute(FTemp.Path()));
    EXPECT_EQ(prompt, "Select which directory you want to browse");
    EXPECT_EQ(dialog.SelectedFiles(), QStringList{FTemp.Path() + "/party.qxv"});
}
} // namespace
