/*
 * Drives a real photo window to show that balloons and pictures laid over a photo reach the saved
 * file, and that a refused or failed save leaves the old file alone. The fixture writes a plain
 * photo to a temp folder and opens it; its tests then change, save or preview it and compare
 * pixels, bytes or the modified state. A modal dialog blocks the call that opens it, so the
 * answers are queued in a modal handler beforehand. Tests without the fixture cover inserting
 * files, splitting the import list and the sizes of inserted pictures.
 */
#include "albums/TAlbumStore.h"
#include "albums/TFPicturePreview.h"
#include "albums/TPreviewArea.h"
#include "balloons/TImageBaloon.h"
#include "balloons/TTextBaloon.h"
#include "codecs/TImageFile.h"
#include "common/ProgramValues.h"
#include "common/TSettings.h"
#include "composer/TFImageEditor.h"
#include "composer/TInsertGeometry.h"
#include "composer/TOptionsDialog.h"
#include "composer/TPictureInsertion.h"
#include "composer/TRotateDialog.h"
#include "composer/TTransparentDialog.h"
#include "imagecard/TImageCard.h"
#include "support/TFileSizeLimit.h"
#include "support/TModalHandler.h"
#include "support/TNoRootOverride.h"
#include "support/TTempFolder.h"
#include "support/TestPictures.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Any two of these differ by at least 92 in some channel, far more than the tolerance of 16 in
// Near, so one can't pass for another.
const QColor Grey(128, 128, 128);
const QColor Red(220, 20, 20);
const QColor Blue(20, 20, 220);

QImage Filled(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Within JPEG's error of the colour.
bool Near(const QColor& seen, const QColor& wanted, int tolerance = 16) {
    return std::abs(seen.red() - wanted.red()) <= tolerance &&
           std::abs(seen.green() - wanted.green()) <= tolerance &&
           std::abs(seen.blue() - wanted.blue()) <= tolerance;
}

std::string Describe(const QColor& colour) {
    return colour.name().toStdString();
}

// The texts of the labels of a message dialog, and a click on its button.
TModalHandler::TStep Answer(const char* button, QString* text = nullptr) {
    // The pointers are copied into the step, which runs later, so the string behind text must
    // outlive the modal handler. Each non-empty label overwrites the one before, so the last one
    // found is kept.
    return [button, text](QDialog& dialog) {
        if (text)
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    *text = label->text();
        TModalHandler::Click(dialog, QLatin1String(button));
    };
}

// A photo window showing a grey 400 x 300 photo at its own size.
class CompositeSave : public testing::Test {
protected:
    // The probe points of the tests rely on this size check: at a scale of 1, a window position
    // less the top left of Display() is a photo pixel.
    void SetUp() override {
        Open(QSize(400, 300));
        ASSERT_EQ(Display().size(), QSize(400, 300)); // shown at its own size
    }
    // The properties dialog is global and not owned by the fixture, so it has to be hidden
    // separately.
    void TearDown() override { TOptionsDialog::HideGlobal(); }

    // A test can call this again: the new photo takes over FPhoto and a new editor replaces the
    // first. The screen size is set before the photo is opened, since the shown size is worked out
    // against it.
    void Open(QSize photoSize, const QString& name = QStringLiteral("photo.jpg")) {
        FPhoto = FFolder.Write(name,
                               TestPictures::JpegBytes(
                                   Filled(photoSize, Grey).convertToFormat(QImage::Format_BGR888)));
        FEditor = std::make_unique<TFImageEditor>();
        FEditor->ImageCard()->SetScreenSize(QSize(1280, 1024));
        FEditor->ImageCard()->SetShowSaveProgress(false);
        FEditor->resize(600, 500);
        FEditor->show();
        FEditor->OpenPhoto(FPhoto);
        ASSERT_EQ(FEditor->ImageCard()->FullPictureWidth(), photoSize.width());
    }
    QRect Display() const { return FEditor->ImageCard()->DisplayRect(); }

    // A picture file of the colour with a centre square of another, inserted and placed.
    TImageBaloon* InsertPicture(const QColor& background, const QColor& centre, QRect where) {
        // The file is 60 x 40 with a 20 x 20 square in its middle, which leaves 20 columns free on
        // both sides and 10 rows above and below. PNG is lossless, so the file holds the exact
        // colours.
        QImage picture = Filled(QSize(60, 40), background);
        for (int y = 10; y < 30; ++y)
            for (int x = 20; x < 40; ++x)
                picture.setPixelColor(x, y, centre);
        const QString file = FFolder.File(QStringLiteral("picture%1.png").arg(++FPictures));
        EXPECT_TRUE(picture.save(file, "PNG"));
        FEditor->SetImportList(file);
        FEditor->InsertImportList();
        // Inserting leaves the new object selected, which is how it is found again. The check is
        // an EXPECT because an ASSERT can't be used in a function that returns a pointer; on
        // failure the caller gets null.
        auto* object = dynamic_cast<TImageBaloon*>(FEditor->SelectedObject());
        EXPECT_NE(object, nullptr);
        if (object)
            object->setGeometry(where.translated(Display().topLeft()));
        return object;
    }

    // Declared before FEditor and so destroyed after it: the editor is gone before the folder that
    // holds its photo.
    TTempFolder FFolder;
    QString FPhoto;
    std::unique_ptr<TFImageEditor> FEditor;
    // Numbers the files, so that a second picture in the same test doesn't overwrite the first.
    int FPictures = 0;
};

// The picture covers x 250 to 369 and y 150 to 229 of the photo, so (310, 190) is its middle,
// (240, 190) lies 10 pixels to its left and (380, 20) is clear of both objects.
TEST_F(CompositeSave, BalloonAndPictureLandInTheSavedJpegAtTheirPlaces) {
    TTextBaloon* balloon = FEditor->AddBalloon(btTalk);
    balloon->setGeometry(QRect(Display().topLeft() + QPoint(20, 20), QSize(160, 120)));
    balloon->SetBalloonColor(Blue);
    InsertPicture(Red, Red, QRect(250, 150, 120, 80));
    // Read back from the balloon, so that the probe follows the geometry it really has. If that is
    // the rectangle set above, the probe is at (100, 60): 20 + 160 / 2 and 20 + 120 / 3.
    const QRect bodyInPhoto = balloon->geometry().translated(-Display().topLeft());
    ASSERT_TRUE(FEditor->IsModified());

    // With false the photo goes back to the file it came from without asking for a name; with true
    // the save dialog opens, as in the overwrite test.
    ASSERT_TRUE(FEditor->SavePhoto(false));
    EXPECT_FALSE(FEditor->IsModified());
    const QImage saved = TImageFile::Load(FPhoto);
    ASSERT_EQ(saved.size(), QSize(400, 300));
    // The balloon's filled body (the tail hangs below it), the picture, and bare photo.
    const QColor inBalloon = saved.pixelColor(bodyInPhoto.left() + bodyInPhoto.width() / 2,
                                              bodyInPhoto.top() + bodyInPhoto.height() / 3);
    EXPECT_TRUE(Near(inBalloon, Blue)) << Describe(inBalloon);
    EXPECT_TRUE(Near(saved.pixelColor(310, 190), Red)) << Describe(saved.pixelColor(310, 190));
    EXPECT_TRUE(Near(saved.pixelColor(380, 20), Grey)) << Describe(saved.pixelColor(380, 20));
    EXPECT_TRUE(Near(saved.pixelColor(240, 190), Grey)) << Describe(saved.pixelColor(240, 190));
}

TEST_F(CompositeSave, PreviewShowsTheCompositionAtItsOwnSize) {
    TTextBaloon* balloon = FEditor->AddBalloon(btTalk);
    balloon->setGeometry(QRect(Display().topLeft() + QPoint(20, 20), QSize(160, 120)));
    balloon->SetBalloonColor(Blue);
    const QRect body = balloon->geometry().translated(-Display().topLeft());
    TModalHandler modal({[&](QDialog& dialog) {
        auto& preview = TModalHandler::As<TFPicturePreview>(dialog);
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("Preview in original size"));
        EXPECT_FALSE(preview.Fit());
        const QImage shown = preview.Area().DisplayedPicture();
        ASSERT_EQ(shown.size(), QSize(400, 300));
        const QColor inBalloon =
            shown.pixelColor(body.left() + body.width() / 2, body.top() + body.height() / 3);
        EXPECT_TRUE(Near(inBalloon, Blue)) << Describe(inBalloon);
        EXPECT_TRUE(Near(shown.pixelColor(380, 20), Grey));
        TModalHandler::Click(dialog, "<< Back");
    }});
    FEditor->PreviewPhoto();
}

TEST_F(CompositeSave, ShowPhotoInTheOverwriteQuestionPreviewsTheExistingFileFitted) {
    // The program folder and the stored album both lie in the temp folder, so the name "other"
    // typed in the dialog meets the other.jpg written here and brings up the overwrite question.
    SetProgramFolder(FFolder.Path());
    TAlbumStore(FFolder.Path()).ListAlbums(); // "Example" in Album1
    const QByteArray existing = TestPictures::JpegBytes(TestPictures::PhotoLike(1600, 1200));
    FFolder.Write(QStringLiteral("Albums/Album1/other.jpg"), existing);
    TSettings().SetAlbum(FFolder.File(QStringLiteral("Albums/Album1/")));

    QSize previewed;
    // The steps stand in the order in which the dialogs open, but they are nested: the click on OK
    // returns only after the question is answered, and the click on "Show photo" only after the
    // preview is closed. The third step therefore ends first and the first one last.
    TModalHandler modal({
        [](QDialog& save) {
            save.findChild<QLineEdit*>(QStringLiteral("edtFileName"))
                ->setText(QStringLiteral("other"));
            TModalHandler::Click(save, "OK");
            EXPECT_TRUE(save.isVisible()); // No keeps the dialog
            TModalHandler::Click(save, "Cancel");
        },
        [](QDialog& question) {
            TModalHandler::Click(question, "Show photo");
            EXPECT_TRUE(question.isVisible()); // the question stays open
            TModalHandler::Click(question, "No");
        },
        [&previewed](QDialog& dialog) {
            auto& preview = TModalHandler::As<TFPicturePreview>(dialog);
            EXPECT_TRUE(preview.Fit());
            // qWaitFor keeps processing events for up to 30 seconds, and the size is read only
            // once the area is no longer busy.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !preview.Area().Busy(); }, 30'000));
            previewed = preview.Area().PictureSize();
            EXPECT_LE(preview.Area().DisplayBox().width(), preview.Area().width() - 10);
            EXPECT_LE(preview.Area().DisplayBox().height(), preview.Area().height() - 10);
            TModalHandler::Click(dialog, "<< Back");
        },
    });
    EXPECT_FALSE(FEditor->SavePhoto(true));
    EXPECT_EQ(previewed, QSize(1600, 1200));
    EXPECT_EQ(FFolder.Read(QStringLiteral("Albums/Album1/other.jpg")), existing);
}

TEST_F(CompositeSave, TransparentPictureLetsThePhotoThrough) {
    // The 60 x 40 file is shown doubled, so its blue square covers x 140 to 179 and y 120 to 159
    // of the photo. (160, 140) is inside it; (105, 105) and (215, 175) are in the white near two
    // opposite corners.
    TImageBaloon* picture = InsertPicture(Qt::white, Blue, QRect(100, 100, 120, 80));
    ASSERT_NE(picture, nullptr);
    picture->SetTransparent(true);
    ASSERT_TRUE(FEditor->SavePhoto(false));
    const QImage saved = TImageFile::Load(FPhoto);
    // The white around the square is see-through, the square itself is not.
    EXPECT_TRUE(Near(saved.pixelColor(105, 105), Grey)) << Describe(saved.pixelColor(105, 105));
    EXPECT_TRUE(Near(saved.pixelColor(215, 175), Grey)) << Describe(saved.pixelColor(215, 175));
    EXPECT_TRUE(Near(saved.pixelColor(160, 140), Blue)) << Describe(saved.pixelColor(160, 140));
}

TEST_F(CompositeSave, NameDecidesBetweenJpegAndBitmap) {
    // A JPEG file begins with the bytes FF D8 and a bitmap with BM. The upper-case name shows that
    // the case of the extension doesn't matter.
    for (const auto& [name, magic] : {std::pair{"out.JPG", QByteArray("\xFF\xD8", 2)},
                                      std::pair{"out.jpeg", QByteArray("\xFF\xD8", 2)},
                                      std::pair{"out.bmp", QByteArray("BM")}}) {
        const QString target = FFolder.File(QLatin1String(name));
        ASSERT_TRUE(FEditor->ImageCard()->SaveComposite(target)) << name;
        EXPECT_EQ(FFolder.Read(QLatin1String(name)).left(2), magic) << name;
        EXPECT_EQ(TImageFile::Load(target).size(), QSize(400, 300)) << name;
    }
}

TEST_F(CompositeSave, PhotoOver640IsRefusedAndNothingIsWritten) {
    // Only the width is over the limit, so one side that is too long is enough for the refusal.
    Open(QSize(700, 500), QStringLiteral("large.jpg"));
    FEditor->AddBalloon(btTalk);
    const QByteArray before = FFolder.Read(QStringLiteral("large.jpg"));
    QString text;
    {
        TModalHandler modal({Answer("OK", &text)});
        EXPECT_FALSE(FEditor->SavePhoto(false));
    }
    EXPECT_TRUE(text.contains(QLatin1String("640 x 640"))) << text.toStdString();
    EXPECT_TRUE(FEditor->IsModified());
    EXPECT_EQ(FFolder.Read(QStringLiteral("large.jpg")), before);
}

// A failed save shows the file in its error, stays modified and leaves the old photo and
// nothing else in the folder.
struct TFailCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores. The test compares it with "file_size_limit" to choose the limit, so renaming
    // that case alone would leave its save unlimited.
    const char* Name;
    std::function<void(const QString& folder)> Before;
    std::function<void(const QString& folder)> After;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from CompositeSave.
class SaveFailure : public CompositeSave, public testing::WithParamInterface<TFailCase> {};

TEST_P(SaveFailure, OldPhotoStaysByteForByte) {
    FEditor->AddBalloon(btThink);
    const QByteArray before = FFolder.Read(QStringLiteral("photo.jpg"));
    // Hidden files are listed too, so a temporary file left behind by the save would show up in
    // the comparison.
    const QStringList filesBefore = QDir(FFolder.Path()).entryList(QDir::Files | QDir::Hidden);
    QString text;
    bool saved = true;
    {
        // The guards below last to the end of the block and are destroyed in reverse order, so
        // After and the checks run without them.
        GetParam().Before(FFolder.Path());
        // Root can write to a folder whatever its mode bits say, which would let the read-only
        // case succeed when the tests run as root.
        TNoRootOverride noRoot;
        TFileSizeLimit limit(std::string(GetParam().Name) == "file_size_limit" ? 4096
                                                                               : RLIM_INFINITY);
        TModalHandler modal({Answer("OK", &text)});
        saved = FEditor->SavePhoto(false);
    }
    GetParam().After(FFolder.Path());
    EXPECT_FALSE(saved);
    EXPECT_TRUE(text.contains(FPhoto)) << text.toStdString();
    EXPECT_TRUE(FEditor->IsModified());
    EXPECT_EQ(FFolder.Read(QStringLiteral("photo.jpg")), before);
    EXPECT_EQ(QDir(FFolder.Path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

// Mode 0555 lets the folder be listed and entered, but no file be created, renamed or removed in
// it; 0755 gives the owner that right back.
const TFailCase FailCases[] = {
    {"read_only_folder",
     [](const QString& folder) { chmod(QFile::encodeName(folder).constData(), 0555); },
     [](const QString& folder) { chmod(QFile::encodeName(folder).constData(), 0755); }},
    {"file_size_limit", [](const QString&) {}, [](const QString&) {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SaveFailure, testing::ValuesIn(FailCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(CompositeSave, UndoBackToTheSavedPointClearsModifiedAndRedoLeavesIt) {
    // The undo stack gets the balloon as step 1 and the turn as step 2, with the save between
    // them. Only position 1 matches the file, so the walk 2, 1, 0, 1, 2 must give modified, clean,
    // modified, clean, modified.
    FEditor->AddBalloon(btTalk);
    ASSERT_TRUE(FEditor->SavePhoto(false));
    ASSERT_FALSE(FEditor->IsModified());
    QUndoStack* history = FEditor->UndoStack();

    FEditor->RotatePhoto(3); // a quarter turn after the save
    EXPECT_EQ(FEditor->ImageCard()->FullPictureWidth(), 300);
    EXPECT_TRUE(FEditor->IsModified());
    history->undo();
    EXPECT_EQ(FEditor->ImageCard()->FullPictureWidth(), 400);
    EXPECT_FALSE(FEditor->IsModified());

    history->undo(); // before the save: the balloon goes, the photo differs from the file
    EXPECT_EQ(FEditor->ObjectCount(), 0);
    EXPECT_TRUE(FEditor->IsModified());
    history->redo();
    EXPECT_EQ(FEditor->ObjectCount(), 1);
    EXPECT_FALSE(FEditor->IsModified());
    history->redo();
    EXPECT_EQ(FEditor->ImageCard()->FullPictureWidth(), 300);
    EXPECT_TRUE(FEditor->IsModified());
}

// --- The properties dialog's picture functions ----------------------------------------------

TEST_F(CompositeSave, RotateInThePropertiesTurnsThePictureAroundItsCentreAndUndoTurnsBack) {
    TImageBaloon* picture = InsertPicture(Red, Blue, QRect(100, 100, 100, 60));
    ASSERT_NE(picture, nullptr);
    // InsertPicture placed the object with setGeometry alone. Committing that first makes the
    // placed geometry the state to which the undo below returns.
    FEditor->CommitObject(picture, QStringLiteral("Move"));
    const QRect before = picture->geometry();
    const QImage source = picture->SourceBitmap();
    {
        TModalHandler modal({[](QDialog& d) {
            auto& rotate = TModalHandler::As<TRotateDialog>(d);
            // Aims at the round mark at the left edge, since a click in the free space beyond the
            // caption would not count.
            QTest::mouseClick(rotate.rbRotate, Qt::LeftButton, Qt::NoModifier,
                              QPoint(6, rotate.rbRotate->height() / 2));
            TModalHandler::Click(d, QStringLiteral("OK"));
        }});
        QTest::mouseClick(TOptionsDialog::Global().btnRotate, Qt::LeftButton);
    }
    // The centre stays put. It lies (50, 30) from the corner of a 100 x 60 picture and (30, 50)
    // from that of a 60 x 100 one, so the corner moves 20 to the right and 20 up.
    EXPECT_EQ(picture->geometry(), QRect(before.left() + 20, before.top() - 20, 60, 100));
    EXPECT_EQ(picture->SourceBitmap().size(), source.size().transposed());
    FEditor->UndoStack()->undo();
    EXPECT_EQ(picture->geometry(), before);
    EXPECT_EQ(picture->SourceBitmap(), source);
}

TEST_F(CompositeSave, TransparencyOptionsSetTheKeyAndSwitchTransparencyOn) {
    TImageBaloon* picture = InsertPicture(Qt::white, Blue, QRect(100, 100, 120, 80));
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->Transparent());
    {
        TModalHandler modal({[](QDialog& d) {
            auto& transparency = TModalHandler::As<TTransparentDialog>(d);
            transparency.edtTolerance->setText(QStringLiteral("7"));
            TModalHandler::Click(d, QStringLiteral("OK"));
        }});
        QTest::mouseClick(TOptionsDialog::Global().btnTransp, Qt::LeftButton);
    }
    EXPECT_TRUE(picture->Transparent());
    EXPECT_EQ(picture->KeyTolerance(), 7);
    EXPECT_TRUE(TOptionsDialog::Global().cbTransparent->isChecked());
    // One undo takes back both the switch and the tolerance; 25 is the value the picture had
    // before the dialog.
    FEditor->UndoStack()->undo();
    EXPECT_FALSE(picture->Transparent());
    EXPECT_EQ(picture->KeyTolerance(), 25);
}

// --- Inserting pictures -------------------------------------------------------------------

TEST(InsertPictures, CameraJpegIntoAPhotoShownAtHalfSize) {
    TTempFolder folder;
    const QString photo =
        folder.Write(QStringLiteral("photo.jpg"),
                     TestPictures::JpegBytes(
                         Filled(QSize(1200, 900), Grey).convertToFormat(QImage::Format_BGR888)));
    const QString camera = folder.Write(
        QStringLiteral("camera.jpg"), TestPictures::JpegBytes(TestPictures::PhotoLike(3000, 2000)));
    TFImageEditor editor;
    editor.ImageCard()->SetScreenSize(QSize(600, 450));
    editor.resize(800, 600);
    editor.show();
    editor.OpenPhoto(photo);
    const QRect display = editor.ImageCard()->DisplayRect();
    ASSERT_EQ(display.size(), QSize(600, 450));

    editor.SetImportList(QLatin1Char('"') + camera + QLatin1Char('"'));
    editor.InsertImportList();
    ASSERT_EQ(editor.ObjectCount(), 1);
    auto* picture = dynamic_cast<TImageBaloon*>(editor.Object(0));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(editor.SelectedObject(), picture);
    // The 3000 x 2000 picture is reduced to fit into the photo's full 1200 x 900, not into its
    // shown size: divided by 2.5 it is 1200 x 800.
    EXPECT_EQ(picture->SourceBitmap().size(), QSize(1200, 800));
    EXPECT_EQ(picture->SourceFile(), camera);
    // The shown size starts at 100 wide, and the height 100 * 800 / 1200 = 66.7 is cut to 66.
    // Centred on the display, that puts the corner at (250, 192) from its top left.
    EXPECT_EQ(picture->size(), QSize(100, 66));
    EXPECT_EQ(picture->pos(), display.topLeft() + QPoint((600 - 100) / 2, (450 - 66) / 2));
    TOptionsDialog::HideGlobal();
}

TEST(InsertPictures, UnreadableMiddleFileCostsOneMessageAndNoObject) {
    TTempFolder folder;
    const QString photo =
        folder.Write(QStringLiteral("photo.jpg"),
                     TestPictures::JpegBytes(
                         Filled(QSize(320, 240), Grey).convertToFormat(QImage::Format_BGR888)));
    const QString a = folder.Write(QStringLiteral("a.jpg"),
                                   TestPictures::JpegBytes(TestPictures::PhotoLike(80, 60)));
    const QString broken = folder.Write(QStringLiteral("b.jpg"), "not a picture");
    const QString c = folder.Write(QStringLiteral("c.jpg"),
                                   TestPictures::JpegBytes(TestPictures::PhotoLike(60, 80)));
    TFImageEditor editor;
    editor.ImageCard()->SetScreenSize(QSize(1280, 1024));
    editor.resize(500, 400);
    editor.show();
    editor.OpenPhoto(photo);
    QString text;
    {
        // A single step is enough for three files: the insertion goes on after the bad one, and
        // the objects keep the order of the list.
        TModalHandler modal({Answer("OK", &text)});
        editor.SetImportList(a + QLatin1Char(';') + broken + QLatin1Char(';') + c);
        editor.InsertImportList();
    }
    EXPECT_EQ(text, QLatin1String(TPictureInsertion::ErrorText));
    ASSERT_EQ(editor.ObjectCount(), 2);
    EXPECT_EQ(dynamic_cast<TImageBaloon*>(editor.Object(0))->SourceFile(), a);
    EXPECT_EQ(dynamic_cast<TImageBaloon*>(editor.Object(1))->SourceFile(), c);
    // One undoable step takes both away.
    editor.UndoStack()->undo();
    EXPECT_EQ(editor.ObjectCount(), 0);
    TOptionsDialog::HideGlobal();
}

struct TSplitCase {
    const char* Name;
    // The import list with its quotes; Expected holds the names in the same order without them.
    const char* Text;
    QStringList Expected;
};

class SplitList : public testing::TestWithParam<TSplitCase> {};

TEST_P(SplitList, SeparatorsAndQuotes) {
    EXPECT_EQ(TInsertGeometry::SplitList(QString::fromUtf8(GetParam().Text)), GetParam().Expected);
}

const TSplitCase SplitCases[] = {
    // A semicolon anywhere makes it the only separator: the comma stays in the name.
    {"semicolon_wins", "\"/p/a.jpg\";\"/p/b,c.jpg\"", {"/p/a.jpg", "/p/b,c.jpg"}},
    {"commas", "\"/p/a.jpg\",\"/p/b.jpg\",/p/c.jpg", {"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"}},
    // A trailing separator gives an empty name, which later counts as unreadable.
    {"trailing", "/p/a.jpg;", {"/p/a.jpg", ""}},
    {"one", "/p/a.jpg", {"/p/a.jpg"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SplitList, testing::ValuesIn(SplitCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(InsertGeometry, GrowingStopsBeforeThePhotosSize) {
    // A 400 x 400 picture on a 176 x 220 new photo shown at its own size.
    const QRect display(0, 0, 176, 220);
    const QSize start = TInsertGeometry::StartSize(QSize(400, 400), display);
    EXPECT_EQ(start, QSize(100, 100));
    const QSize grown = TInsertGeometry::Grown(start, QSize(176, 220));
    // Together the two checks admit only a width of 174 or 175: 174 * 101 / 100 is 175 in whole
    // numbers, while 173 gives 174.
    EXPECT_LT(grown.width(), 176);
    EXPECT_GE(grown.width() * 101 / 100, 175); // one more step would reach the photo's width
}

} // namespace
