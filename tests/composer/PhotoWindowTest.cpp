#include "composer/TFCreateDesktop.h"
#include "composer/TFImageEditor.h"
#include "composer/TResizePass.h"
#include "imagecard/TImageCard.h"
#include "support/TModalHandler.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// --- Resize pass -----------------------------------------------------------------------

struct TResizeCase {
    // Becomes part of the test's name, where googletest accepts only letters, digits and
    // underscores and needs each name to be unique.
    const char* Name;
    // The three rectangles share one coordinate system, so Object minus the corner of OldPhoto is
    // the object's offset on the photo.
    QRect Object, OldPhoto, NewPhoto;
    // The offset is scaled by NewForm / LastForm, whereas the object's size is scaled by NewPhoto
    // / OldPhoto. An empty LastForm means that no pass has run yet.
    QSize LastForm, NewForm;
    QRect Expected;
};

class ResizePass : public testing::TestWithParam<TResizeCase> {};

TEST_P(ResizePass, SizesFollowThePhotoPositionsTheWindow) {
    const TResizeCase& c = GetParam();
    // In the "double" row the offset (100, 50) times 600 / 300 is (200, 100), and adding the new
    // photo corner (20, 20) gives (220, 120). The size 50 x 30 times 400 / 200 gives 100 x 60.
    EXPECT_EQ(TResizePass::ScaleObject(c.Object, c.OldPhoto, c.NewPhoto, c.LastForm, c.NewForm),
              c.Expected);
}

// In "left_of_photo" the offset -5 times 1.5 is -7.5, cut to -7, so x is 10 - 7 = 3. Rounding down
// would give 2.
const TResizeCase ResizeCases[] = {
    // Photo and window double: the object doubles and keeps its place on the photo.
    {"double", QRect(110, 60, 50, 30), QRect(10, 10, 200, 100), QRect(20, 20, 400, 200),
     QSize(300, 200), QSize(600, 400), QRect(220, 120, 100, 60)},
    // 3 x 2/3 is 2 in real arithmetic; a truncated factor would give 0.
    {"truncated_once", QRect(3, 3, 3, 3), QRect(0, 0, 3, 3), QRect(0, 0, 2, 2), QSize(3, 3),
     QSize(2, 2), QRect(2, 2, 2, 2)},
    // Before the first pass the object keeps its offset from the photo.
    {"no_previous_size", QRect(50, 40, 20, 20), QRect(10, 10, 100, 100), QRect(30, 5, 100, 100),
     QSize(0, 0), QSize(500, 500), QRect(70, 35, 20, 20)},
    // Left of the photo: the offset is negative and truncates toward zero.
    {"left_of_photo", QRect(5, 10, 10, 10), QRect(10, 10, 100, 100), QRect(10, 10, 150, 150),
     QSize(300, 300), QSize(450, 450), QRect(3, 10, 15, 15)},
    // No photo yet: nothing to scale from (and no division by zero).
    {"no_photo", QRect(5, 6, 7, 8), QRect(), QRect(0, 0, 100, 100), QSize(10, 10), QSize(20, 20),
     QRect(5, 6, 7, 8)},
};

INSTANTIATE_TEST_SUITE_P(Cases, ResizePass, testing::ValuesIn(ResizeCases),
                         [](const auto& c) { return std::string(c.param.Name); });

// --- Photo windows ---------------------------------------------------------------------

// A plain object on the photo, standing in for a balloon.
class TTestObject : public QWidget, public TPhotoObject {
public:
    explicit TTestObject(QWidget* parent)
        : QWidget(parent) {}
    // The object is its own widget, so moving the control moves the object itself.
    QWidget* Control() override { return this; }
    bool Modified() const override { return FModified; }
    void SetModified(bool modified) override { FModified = modified; }
    void SetPrinting(bool printing) override { FPrinting = printing; }
    int Sequence() const override { return FSequence; }
    void SetSequence(int sequence) override { FSequence = sequence; }
    bool FModified = true; // objects are born modified
    int FSequence = 0;
    // Only recorded, so that a test can see whether BeginRender and EndRender reached the object.
    bool FPrinting = false;
};

// An editor whose save succeeds or fails as the test says, counting calls.
class TSavingEditor : public TFImageEditor {
public:
    // Writes nothing to disk. It notes how it was called and returns the result the test has
    // chosen.
    bool SavePhoto(bool askName) override {
        ++FSaves;
        FAskedName = askName;
        return FSaveWorks;
    }
    bool FSaveWorks = true;
    int FSaves = 0;
    // Starts as true, so finding false later proves that a save really passed false.
    bool FAskedName = true;
};

TEST(PhotoWindow, CaptionFromFileReachesTheCallback) {
    TFImageEditor editor;
    EXPECT_EQ(editor.Caption(), QStringLiteral("Kwinto"));
    QStringList seen;
    // Collects every caption, so comparing with a list of one entry also proves that the callback
    // ran just once.
    editor.SetOnCaptionChange([&seen](TFPhotoWindow* window) { seen << window->Caption(); });
    // The quotes, the folder and the last extension are dropped. The dot inside "beach.day"
    // belongs to the name and stays.
    editor.SetCaptionFromFile(QStringLiteral("\"/albums/Album1/beach.day.jpg\""));
    EXPECT_EQ(seen, QStringList{QStringLiteral("beach.day")});
}

TEST(PhotoWindow, AlbumFolderName) {
    TFImageEditor editor;
    EXPECT_EQ(editor.AlbumFolderName(), QString());
    // The answer is the name of the folder that directly holds the file. The path does not have to
    // exist, as only the text is used.
    editor.SetFileName(QStringLiteral("/p/Albums/Album2/x.jpg"));
    EXPECT_EQ(editor.AlbumFolderName(), QStringLiteral("Album2"));
}

TEST(PhotoWindow, ModifiedStateOfWindowAndObjects) {
    TFCreateDesktop window;
    auto object = std::make_unique<TTestObject>(window.ImageCard());
    // Kept because the move below empties the unique_ptr, while the checks still need the object.
    TTestObject* raw = object.get();
    window.AddObject(std::move(object));
    EXPECT_TRUE(window.IsModified()); // born modified
    // False is passed on to the objects. Otherwise the object, which is still modified, would keep
    // the whole window modified.
    window.SetModified(false);
    EXPECT_FALSE(raw->Modified());
    EXPECT_FALSE(window.IsModified());
    window.SetModified(true);
    EXPECT_TRUE(window.IsModified());
    EXPECT_FALSE(raw->Modified()); // true marks the window only

    // Must be paired with EndRender. Override cursors form a stack in the application, so one left
    // behind would also show up in later tests.
    window.BeginRender();
    EXPECT_TRUE(raw->FPrinting);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    window.EndRender();
    EXPECT_FALSE(raw->FPrinting);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

struct TCloseCase {
    const char* Name;
    bool Modified;
    const char* Answer; // nullptr: no question expected
    bool SaveWorks;
    bool Closed;
    // How often SavePhoto must be called, which tells "No" from "Yes" where both close the window.
    int Saves;
};

class CloseQuestion : public testing::TestWithParam<TCloseCase> {};

TEST_P(CloseQuestion, AnswerDecides) {
    const TCloseCase& c = GetParam();
    TSavingEditor editor;
    editor.SetFileName(QStringLiteral("/p/Albums/Album1/beach.jpg"));
    editor.FSaveWorks = c.SaveWorks;
    editor.SetModified(c.Modified);
    TModalHandler modal;
    // A handler is queued only for the rows that expect a question. The unmodified row must close
    // without one.
    if (c.Answer)
        modal.Then(
            [&c](QDialog& dialog) { TModalHandler::Click(dialog, QLatin1String(c.Answer)); });
    // With "Yes" and a failing save, SavePhoto returns false, so RequestClose does too and the
    // window stays open with its changes. The count is still 1, as the save was tried.
    EXPECT_EQ(editor.RequestClose(), c.Closed);
    EXPECT_EQ(editor.Closed(), c.Closed);
    EXPECT_EQ(editor.FSaves, c.Saves);
    if (c.Saves > 0) {
        EXPECT_FALSE(editor.FAskedName); // saves to its own file without asking
    }
    // Holds for every row, so no way out, not even a failed save, may leave the window rendering
    // or the wait cursor on.
    EXPECT_FALSE(editor.Rendering());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

const TCloseCase CloseCases[] = {
    {"unmodified_asks_nothing", false, nullptr, true, true, 0},
    {"yes_saves_and_closes", true, "Yes", true, true, 1},
    {"yes_with_failed_save_stays", true, "Yes", false, false, 1},
    {"no_closes_without_saving", true, "No", true, true, 0},
    {"cancel_stays", true, "Cancel", true, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, CloseQuestion, testing::ValuesIn(CloseCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(PhotoWindow, QuestionNamesThePhotoOrUnknown) {
    for (const auto& [file, name] :
         {std::pair{QStringLiteral("/a/beach.jpg"), QStringLiteral("beach")},
          std::pair{QString(), QStringLiteral("Unknown")}}) {
        TFImageEditor editor;
        editor.SetFileName(file);
        editor.SetModified(true);
        // Stays empty if no label holds the question, so the comparison below then fails too.
        QString text;
        TModalHandler modal({[&text](QDialog& dialog) {
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (label->text().contains(QStringLiteral("Save changes")))
                    text = label->text();
            TModalHandler::Click(dialog, QStringLiteral("Cancel"));
        }});
        EXPECT_FALSE(editor.RequestClose());
        EXPECT_EQ(text, QStringLiteral("You have changed the photo %1. Save changes?").arg(name));
    }
}

TEST(ImageEditor, LoadsThePhotoOnlyWhenShown) {
    TTempFolder folder;
    const QString photo = folder.Write(QStringLiteral("beach.jpg"),
                                       TestPictures::JpegBytes(TestPictures::PhotoLike(320, 240)));
    TFImageEditor editor;
    editor.resize(400, 300);
    editor.SetFileName(photo);
    // Setting the name alone reads nothing. The picture arrives with OpenPhoto.
    EXPECT_EQ(editor.ImageCard()->FullPictureWidth(), 0);
    editor.OpenPhoto(photo);
    EXPECT_FALSE(editor.PendingLoad());
    EXPECT_EQ(editor.Caption(), QStringLiteral("beach"));
    EXPECT_EQ(editor.ImageCard()->FullPictureWidth(), 320);
    EXPECT_EQ(editor.PhotoFolder(), folder.Path() + QStringLiteral("/"));
}

// A photo the user named that cannot be shown gets the error card, never an empty tab.
TEST(ImageEditor, NamedPhotoThatCannotBeShownGetsTheErrorCard) {
    TTempFolder folder;
    const QString broken = folder.Write(QStringLiteral("broken.jpg"), "no picture");
    const QString folderNamedLikeAPhoto = folder.File(QStringLiteral("album.jpg"));
    // A folder exists under this path and has a photo's extension, so neither an existence check
    // nor a look at the name is enough to refuse it.
    ASSERT_TRUE(QDir().mkpath(folderNamedLikeAPhoto));
    for (const auto& [path, hint] :
         {std::pair{folder.File(QStringLiteral("missing.jpg")), "MISSING.JPG can not be opened"},
          std::pair{folderNamedLikeAPhoto, "ALBUM.JPG can not be opened"},
          std::pair{broken, "BROKEN.JPG can not be opened"}}) {
        TFImageEditor editor;
        editor.resize(300, 200);
        editor.OpenPhoto(path);
        EXPECT_TRUE(editor.ImageCard()->ErrorState()) << hint;
        EXPECT_EQ(editor.ImageCard()->ErrorCaption(), QStringLiteral("ERROR")) << hint;
        // The hint carries the file name in capitals and without its folder.
        EXPECT_EQ(editor.ImageCard()->InnerHint(), QLatin1String(hint));
    }
}

TEST(ImageEditor, HiddenWindowKeepsTheLoadPending) {
    TTempFolder folder;
    const QString photo = folder.Write(QStringLiteral("beach.jpg"),
                                       TestPictures::JpegBytes(TestPictures::PhotoLike(64, 48)));
    QWidget hiddenParent;
    // Owned by hiddenParent, which deletes it. As a child of a hidden widget it cannot become
    // visible yet, so the load has to wait.
    auto* editor = new TFImageEditor(&hiddenParent);
    editor->OpenPhoto(photo);
    EXPECT_TRUE(editor->PendingLoad());
    // Showing the parent shows the child as well, and the load runs within this call: no events
    // are processed before the next check.
    hiddenParent.show();
    EXPECT_FALSE(editor->PendingLoad());
    EXPECT_EQ(editor->ImageCard()->FullPictureWidth(), 64);
}

TEST(CreateDesktop, NewPhotoIsAnUnmodifiedBlankCanvasNamedNoname) {
    TFCreateDesktop window;
    window.resize(500, 400);
    window.show();
    QString caption;
    window.SetOnCaptionChange([&caption](TFPhotoWindow* w) { caption = w->Caption(); });
    // Set first, so that the unmodified state below is the work of NewPhoto and not just the
    // initial value.
    window.SetModified(true);
    window.NewPhoto(176, 208);
    EXPECT_EQ(caption, QStringLiteral("noname"));
    EXPECT_FALSE(window.IsModified());
    EXPECT_EQ(window.ImageCard()->FullPictureWidth(), 176);
    EXPECT_EQ(window.ImageCard()->FullPictureHeight(), 208);
    // pixel() returns alpha in the top byte. The mask drops it and compares only red, green and
    // blue with white.
    EXPECT_EQ(window.ImageCard()->FullPicture().pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(PhotoWindow, ResizingTheWindowScalesObjectsWithThePhoto) {
    // A 792 x 594 photo shows at 396 x 297 in a 400 x 300 window and at its own size in an
    // 800 x 600 one: objects on it must double, and keep their place on the photo.
    TTempFolder folder;
    const QString photo = folder.Write(QStringLiteral("beach.jpg"),
                                       TestPictures::JpegBytes(TestPictures::PhotoLike(792, 594)));
    TFImageEditor editor;
    // A fixed screen size keeps the display size from depending on the machine the test runs on.
    editor.ImageCard()->SetScreenSize(QSize(1280, 1024));
    editor.resize(400, 300);
    editor.OpenPhoto(photo);
    const QRect small = editor.ImageCard()->DisplayRect();
    // An ASSERT, because the object's numbers below are worked out from this rectangle.
    ASSERT_EQ(small, QRect(2, 2, 396, 297));
    auto object = std::make_unique<TTestObject>(editor.ImageCard()->InnerPanel());
    object->setGeometry(40, 41, 100, 50);
    TTestObject* raw = object.get();
    editor.AddObject(std::move(object));

    editor.resize(800, 600);
    ASSERT_EQ(editor.ImageCard()->DisplayRect(), QRect(4, 3, 792, 594));
    // Offsets from the photo (38, 39) follow the window, twice as large.
    EXPECT_EQ(raw->geometry(), QRect(4 + 76, 3 + 78, 200, 100));
    // The size the next pass divides by. If it were not kept up to date, the way back would scale
    // by the wrong ratio.
    EXPECT_EQ(editor.LastSize(), QSize(800, 600));

    // Back again: the object returns to where it was.
    editor.resize(400, 300);
    // The offset (76, 78) halves to (38, 39) without a remainder, and the photo corner (2, 2)
    // brings it back to (40, 41).
    EXPECT_EQ(raw->geometry(), QRect(40, 41, 100, 50));
}

} // namespace
