/*
 * Checks the edits a card picture offers: turning and mirroring, black and white with the way back
 * to colour, filling the background, and resizing with undo. The pictures are built in memory with
 * known colours, so results are read pixel by pixel from Full. Black and white keeps the colour
 * picture as a backup, and an edit made while it is on must reach that backup too, or switching it
 * off would bring back a stale picture.
 */
#include "imagecard/TCardPicture.h"

#include <gtest/gtest.h>

namespace {

// 3 x 2, every pixel its own colour: red channel = x, green = y.
QImage Numbered() {
    QImage image(3, 2, QImage::Format_BGR888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixelColor(x, y, QColor(100 + x, 100 + y, 50));
    return image;
}

// Where the pixel that was at (x, y) of the 3 x 2 picture went.
struct TTurnCase {
    const char* Name;
    int Degrees; // 0: mirror
    char Mirror; // 'H' or 'V' when Degrees is 0
    QSize Size;
    QPoint TopLeftGoesTo;  // the old (0, 0)
    QPoint TopRightGoesTo; // the old (2, 0)
};

class CardPictureTurn : public testing::TestWithParam<TTurnCase> {};

TEST_P(CardPictureTurn, PixelsLandWhereTheTurnPutsThemAndTheBackupTurnsAlong) {
    const TTurnCase& c = GetParam();
    TCardPicture picture;
    picture.SetFull(Numbered());
    // The green values of 100 and 101 both lie over 0, so black and white leaves one flat colour.
    // The numbered pixels survive only in the backup.
    picture.SetThreshold(0);
    picture.SetBlackWhite(true); // the colour picture is now the backup
    // The edit happens while the colours are in the backup. Turning only the visible picture would
    // give the wrong size after a quarter turn and the wrong corner pixels after a half turn or
    // mirror.
    if (c.Degrees)
        picture.Rotate(c.Degrees);
    else
        picture.Mirror(QLatin1Char(c.Mirror));
    picture.SetBlackWhite(false);
    const QImage& full = picture.Full();
    ASSERT_EQ(full.size(), c.Size);
    EXPECT_EQ(full.pixelColor(c.TopLeftGoesTo), QColor(100, 100, 50));
    EXPECT_EQ(full.pixelColor(c.TopRightGoesTo), QColor(102, 100, 50));
}

// Example: a clockwise quarter turn sends (x, y) of the 3 x 2 picture to (1 - y, x), so (0, 0)
// goes to (1, 0) and (2, 0) to (1, 2).
const TTurnCase TurnCases[] = {
    {"clockwise_90", 90, 0, {2, 3}, {1, 0}, {1, 2}},
    {"half_turn", 180, 0, {3, 2}, {2, 1}, {0, 1}},
    {"anticlockwise_90", 270, 0, {2, 3}, {0, 2}, {0, 0}},
    {"mirror_left_right", 0, 'H', {3, 2}, {2, 0}, {0, 0}},
    {"upside_down", 0, 'V', {3, 2}, {0, 1}, {2, 1}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CardPictureTurn, testing::ValuesIn(TurnCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(CardPicture, BlackAndWhiteOffGivesBackTheFullSizeColourPicture) {
    QImage photo(640, 480, QImage::Format_BGR888);
    photo.fill(QColor(200, 30, 30));
    TCardPicture picture;
    picture.SetFull(photo);
    picture.SetThreshold(100);
    picture.SetBlackWhite(true);
    EXPECT_EQ(picture.Full().pixelColor(5, 5), QColor(Qt::black)); // green is not over 100
    picture.SetBlackWhite(false);
    EXPECT_EQ(picture.Full().size(), QSize(640, 480));
    EXPECT_EQ(picture.Full().pixelColor(5, 5), QColor(200, 30, 30));
}

TEST(CardPicture, BackgroundFillStopsAtBlackAndABlackBackgroundStays) {
    // White with a black frame around the middle, whose inside stays white.
    QImage canvas(20, 20, QImage::Format_BGR888);
    canvas.fill(Qt::white);
    // Columns and rows 5 and 14 form a closed ring, so no white path leads from the outside to
    // (10, 10), while (19, 19) can be reached around it.
    for (int i = 5; i < 15; ++i)
        for (const QPoint p : {QPoint(i, 5), QPoint(i, 14), QPoint(5, i), QPoint(14, i)})
            canvas.setPixelColor(p, Qt::black);
    TCardPicture picture;
    picture.SetFull(canvas);
    picture.FillBackground(Qt::blue);
    EXPECT_EQ(picture.Full().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(picture.Full().pixelColor(19, 19), QColor(Qt::blue));
    EXPECT_EQ(picture.Full().pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(picture.BackgroundColor(), QColor(Qt::blue));

    // An all-black picture is boundary everywhere, so the fill has nowhere to spread and no red
    // may appear.
    QImage black(20, 20, QImage::Format_BGR888);
    black.fill(Qt::black);
    picture.SetFull(black);
    picture.FillBackground(Qt::red);
    EXPECT_EQ(picture.Full().pixelColor(10, 10), QColor(Qt::black));
}

TEST(CardPicture, ResizeRefusesAnEmptySizeAndRestoreUndoesIt) {
    TCardPicture picture;
    picture.SetFull(Numbered());
    // Taken before the resize, because Restore puts back what the snapshot holds. The check of
    // pixel (2, 1) shows that the content returns and not just the size.
    const TCardPicture::TSnapshot before = picture.Snapshot();
    // One zero side is enough for a refusal, which is reported by the return value.
    EXPECT_FALSE(picture.Resize(QSize(0, 10)));
    ASSERT_TRUE(picture.Resize(QSize(176, 220)));
    EXPECT_EQ(picture.Full().size(), QSize(176, 220));
    picture.Restore(before);
    EXPECT_EQ(picture.Full().size(), QSize(3, 2));
    EXPECT_EQ(picture.Full().pixelColor(2, 1), QColor(102, 101, 50));
}

} // namespace
