/*
 * Drives the picture scroller with containers built in a temporary folder and checks what ends up
 * on the card, which signals fire and what remains on disk. Setting an index makes the scroller
 * extract the entry into the extract folder, show it and delete the file again, so the tests
 * expect that folder to be empty after success and failure alike. A picture that fails is reported
 * by PictureFailed and a sound that fails by SoundFailed, each with a name and a message. The last
 * tests cover the scroller for plain file lists and the extract folder's own creation, removal and
 * clean-up of stale neighbours.
 */
#include "slideshow/TPictureListScroller.h"
#include "slideshow/TExtractFolder.h"
#include "slideshow/TSoundPictureList.h"

#include "PlayerFixtures.h"
#include "common/TButtonPanel.h"
#include "imagecard/TClientImageCard.h"
#include "support/TFileSizeLimit.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace PlayerFixtures;

namespace {

class TPictureListScrollerTest : public testing::Test {
protected:
    // Declared first because the extract folder is made inside it and the scroller takes its path
    // from the extract folder; members are constructed in this order and destroyed in reverse.
    TTempFolder FTemp;
    TExtractFolder FExtract{FTemp.Path()};
    TPictureListScroller FScroller{FExtract.Path()};
    TSoundPictureList FList;

    void SetUp() override {
        FScroller.resize(400, 300);
        FScroller.show();
    }
    void Bind(const QString& container) {
        FList.SetFileName(container);
        FScroller.SetPictureList(&FList);
    }
    // Samples the centre pixel, which is enough for single-colour pictures. Without a picture it
    // returns an invalid QColor. Callers compare with Near because JPEG is lossy and seldom gives
    // back the exact colour.
    QColor Shown() const {
        const QImage picture = FScroller.Card()->DisplayedPicture();
        return picture.isNull() ? QColor() : picture.pixelColor(picture.rect().center());
    }
};

TEST_F(TPictureListScrollerTest, EachPictureIsShownFromAFileThatIsGoneRightAfter) {
    Bind(RedGreenBlue(FTemp));
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    // The final 0 returns to a picture whose extracted file is already gone, so it has to be shown
    // again without that file.
    for (int index : {0, 1, 2, 0}) {
        FScroller.SetImageIndex(index);
        EXPECT_TRUE(Near(Shown(), colours[index])) << index;
        EXPECT_EQ(FilesIn(FExtract.Path()), QStringList()) << index;
    }
}

TEST_F(TPictureListScrollerTest, IndexOutsideTheListChangesNothingAndTouchesNoFile) {
    Bind(RedGreenBlue(FTemp));
    FScroller.SetImageIndex(1);
    QSignalSpy failed(&FScroller, &TPictureListScroller::PictureFailed);
    QFile::remove(FList.FileName()); // any touch of the container would now fail
    // With three pictures the valid indexes are 0 to 2, so 3 is the first one past the end. The
    // negative values must not pass as a request to clear the picture either.
    for (int index : {3, -2, -1}) {
        FScroller.SetImageIndex(index);
        EXPECT_EQ(FScroller.ImageIndex(), 1);
    }
    EXPECT_TRUE(Near(Shown(), Qt::green));
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(TPictureListScrollerTest, PicturesThatCannotBeShownAreReportedByNameAndLeaveNothing) {
    // Entry 2 is not a picture; entry 3 claims more data than the file holds.
    const QString path = Container(FTemp, QStringLiteral("bad.QXV"),
                                   {{"red.jpg", ColourJpeg(Qt::red)},
                                    {"notes.jpg", "this is no picture"},
                                    {"cut.jpg", ColourJpeg(Qt::blue)}});
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The blue picture was written last, so losing 100 bytes makes its record reach past the
        // end of the file while the first two entries stay whole.
        ASSERT_TRUE(file.resize(file.size() - 100));
    }
    Bind(path);
    QSignalSpy failed(&FScroller, &TPictureListScroller::PictureFailed);
    // Scroller indexes count from 0 and container records from 1, so index 1 is entry 2. Its bytes
    // extract without trouble and only decoding them fails, whereas index 2 already fails during
    // extraction.
    FScroller.SetImageIndex(1);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].toString(), "notes.jpg");
    FScroller.SetImageIndex(2);
    ASSERT_EQ(failed.count(), 2);
    EXPECT_EQ(failed[1][0].toString(), "cut.jpg");
    EXPECT_TRUE(failed[1][1].toString().contains("damaged"))
        << failed[1][1].toString().toStdString();
    EXPECT_EQ(FilesIn(FExtract.Path()), QStringList());
    FScroller.SetImageIndex(0); // and the next picture shows again
    EXPECT_FALSE(FScroller.Card()->ErrorState());
    EXPECT_TRUE(Near(Shown(), Qt::red));
}

TEST_F(TPictureListScrollerTest, APictureCutShortByAFullDiskLeavesNoPartOfItBehind) {
    QImage photo = TestPictures::PhotoLike(400, 300);
    Bind(Container(FTemp, QStringLiteral("show.QXV"),
                   {{"photo.jpg", TestPictures::JpegBytes(photo)}}));
    QSignalSpy failed(&FScroller, &TPictureListScroller::PictureFailed);
    {
        // The limit stops writing after 1000 bytes, in the middle of the extracted picture. The
        // inner block ends it before the checks run.
        TFileSizeLimit full(1000);
        FScroller.SetImageIndex(0);
    }
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].toString(), "photo.jpg");
    EXPECT_EQ(FilesIn(FExtract.Path()), QStringList());
}

TEST_F(TPictureListScrollerTest, ADamagedSoundIsReportedAndItsPictureStillShows) {
    const QString path = RedGreenBlue(FTemp);
    TSoundPictureList writer;
    writer.SetFileName(path);
    // The 2 is the record number of the green picture, which the scroller reaches as index 1.
    writer.AddSound(FTemp.Write(QStringLiteral("sources/tune.wav"), QByteArray(4000, 'w')), 2);
    {
        QFile file(path); // the sound, written last, now ends outside the file
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Of the 4000 sound bytes 3000 remain, so the sound's record points past the end while the
        // three pictures before it are untouched.
        ASSERT_TRUE(file.resize(file.size() - 1000));
    }
    Bind(path);
    QSignalSpy sound(&FScroller, &TPictureListScroller::SoundFailed);
    QSignalSpy failed(&FScroller, &TPictureListScroller::PictureFailed);
    FScroller.SetImageIndex(1);
    EXPECT_TRUE(Near(Shown(), Qt::green));
    EXPECT_EQ(failed.count(), 0);
    ASSERT_EQ(sound.count(), 1);
    EXPECT_TRUE(sound[0][1].toString().contains("damaged")) << sound[0][1].toString().toStdString();
    EXPECT_EQ(FilesIn(FExtract.Path()), QStringList());
}

// Here the sound entry is intact and can be extracted; it is the content that is not a wave. The
// signal carries the name of the picture, green.jpg, and not that of the sound file.
TEST_F(TPictureListScrollerTest, ASoundThatIsNoWaveIsReportedAndThePictureStillShows) {
    const QString path = RedGreenBlue(FTemp);
    TSoundPictureList writer;
    writer.SetFileName(path);
    writer.AddSound(FTemp.Write(QStringLiteral("sources/tune.wav"), "not a wave at all"), 2);
    Bind(path);
    QSignalSpy sound(&FScroller, &TPictureListScroller::SoundFailed);
    FScroller.SetImageIndex(1);
    EXPECT_TRUE(Near(Shown(), Qt::green));
    ASSERT_EQ(sound.count(), 1);
    EXPECT_EQ(sound[0][0].toString(), "green.jpg");
    EXPECT_EQ(FilesIn(FExtract.Path()), QStringList());
}

TEST_F(TPictureListScrollerTest, RefreshAfterBindingAShorterListShowsItsFirstPicture) {
    Bind(RedGreenBlue(FTemp));
    FScroller.SetImageIndex(2);
    TSoundPictureList one;
    one.SetFileName(
        Container(FTemp, QStringLiteral("one.QXV"), {{"yellow.jpg", ColourJpeg(Qt::yellow)}}));
    FScroller.SetPictureList(&one);
    // Index 2 does not exist in a list of one, so Refresh has to fall back to the first picture
    // instead of keeping the old position.
    FScroller.Refresh();
    EXPECT_TRUE(Near(Shown(), Qt::yellow));
    // The scroller belongs to the fixture and outlives the local list, so it must let go of the
    // pointer before that list is destroyed.
    FScroller.SetPictureList(nullptr);
}

// Unlike the container scroller above, this one keeps the old picture on the card when its index
// no longer fits the new list.
TEST(TClientImageScrollerTest, RefreshAfterTheListShrankStaysInsideIt) {
    TTempFolder folder;
    const QStringList files{folder.Write(QStringLiteral("a.jpg"), ColourJpeg(Qt::red)),
                            folder.Write(QStringLiteral("b.jpg"), ColourJpeg(Qt::green)),
                            folder.Write(QStringLiteral("c.jpg"), ColourJpeg(Qt::blue))};
    TClientImageScroller scroller;
    scroller.resize(300, 200);
    scroller.show();
    scroller.SetFilenames(files);
    scroller.SetImageIndex(2);
    EXPECT_EQ(scroller.Card()->Filename(), files[2]);
    scroller.SetFilenames({files[0]});
    scroller.Refresh(); // index 1 is ignored, index 2 is past the list: nothing is shown anew
    EXPECT_EQ(scroller.Card()->Filename(), files[2]);
    EXPECT_FALSE(scroller.NextButton()->isEnabled());
}

TEST(TExtractFolderTest, FolderIsPrivateAndGoesWithEverythingInIt) {
    TTempFolder parent;
    QString path;
    {
        // The inner block is there to run the destructor, whose effect is checked after it.
        TExtractFolder folder(parent.Path());
        path = folder.Path();
        ASSERT_FALSE(path.isEmpty());
        EXPECT_TRUE(
            QFileInfo(path).fileName().startsWith(QStringLiteral("slydra-%1-").arg(::getpid())));
        // Masking leaves just the group and other bits for reading and writing; an empty result
        // means that nobody but the owner has them.
        EXPECT_EQ(QFile::permissions(path) &
                      (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions());
        // Puts a file into the folder so that its removal has to cope with content. The QFile is
        // destroyed, and so closed, before the folder object.
        QFile leftover(path + QStringLiteral("/picture.jpg"));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

// The process id inside the folder name decides: a folder goes if no such process runs and stays
// if one does.
TEST(TExtractFolderTest, FoldersOfPlayersThatDiedAreRemovedByTheNext) {
    TTempFolder parent;
    // pid 1 always runs; a pid above the kernel's limit never does.
    parent.Write(QStringLiteral("slydra-999999999-abcdef/picture.jpg"), "left by a crash");
    parent.Write(QStringLiteral("slydra-1-abcdef/picture.jpg"), "still in use");
    parent.Write(QStringLiteral("kept/picture.jpg"), "ours");
    // The link carries the name of a dead player but points to a foreign folder. The clean-up must
    // not follow it, or kept/picture.jpg would be deleted.
    ASSERT_EQ(
        ::symlink(
            QFile::encodeName(parent.File(QStringLiteral("kept"))).constData(),
            QFile::encodeName(parent.File(QStringLiteral("slydra-999999998-link"))).constData()),
        0);
    // Constructing the folder is what triggers the clean-up of its neighbours.
    TExtractFolder folder(parent.Path());
    EXPECT_FALSE(QFileInfo::exists(parent.File(QStringLiteral("slydra-999999999-abcdef"))));
    EXPECT_TRUE(QFileInfo::exists(parent.File(QStringLiteral("slydra-1-abcdef/picture.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(parent.File(QStringLiteral("kept/picture.jpg"))));
}

} // namespace
