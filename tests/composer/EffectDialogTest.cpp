/*
 * Runs the composer's effect and size dialogs and checks the values they hand back. Execute blocks
 * until its dialog closes, so a modal handler is prepared first; its step clicks or types inside
 * the running dialog and then ends it with OK, Cancel or Esc. Result codes, tolerances and preview
 * pixels are compared during the step or after it. The size box test needs no running dialog and
 * sets the boxes directly.
 */
#include "composer/TBlackWhiteDialog.h"
#include "composer/TFResizePhoto.h"
#include "composer/TFittedPicture.h"
#include "composer/TRotateDialog.h"
#include "composer/TSizeBoxes.h"
#include "composer/TTransparentDialog.h"
#include "support/TModalHandler.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// --- Swap and rotate ------------------------------------------------------------------------

struct TRotateCase {
    const char* Name;
    std::vector<const char*> Clicks; // radio buttons, by object name
    // 1 and 2 are the horizontal and vertical swaps; 3, 4 and 5 are the turns by 90, 180 and 270
    // degrees.
    int Code;
};

class RotateDialog : public testing::TestWithParam<TRotateCase> {};

QRadioButton* Radio(TRotateDialog& dialog, const char* name) {
    if (!strcmp(name, "rbRotate"))
        return dialog.rbRotate;
    if (!strcmp(name, "rbSwap"))
        return dialog.rbSwap;
    if (!strcmp(name, "rbVertical"))
        return dialog.rbVertical;
    if (!strcmp(name, "rb180"))
        return dialog.rb180;
    // A name not matched above ends here, so a further button needs its own branch before the
    // table can use it.
    return dialog.rb270;
}

TEST_P(RotateDialog, ChoicesGiveTheirCodeAndOnlyTheChosenGroupIsEnabled) {
    TRotateDialog dialog;
    // Both flags start at the failing value, so the checks can't pass if the step never runs.
    bool rotateEnabledUnderSwap = true;
    bool swapEnabledUnderRotate = true;
    TModalHandler modal({[&](QDialog&) {
        // Read before any click, while the swap group is still the starting choice.
        rotateEnabledUnderSwap = dialog.rb90->isEnabled();
        // On the round mark: a wide cell's centre may lie beyond the caption.
        for (const char* name : GetParam().Clicks)
            QTest::mouseClick(Radio(dialog, name), Qt::LeftButton, Qt::NoModifier,
                              QPoint(6, Radio(dialog, name)->height() / 2));
        // Only the cases that end on rotate really test the swap buttons; the others just set the
        // flag to the passing value.
        if (dialog.rbRotate->isChecked())
            swapEnabledUnderRotate =
                dialog.rbHorizontal->isEnabled() || dialog.rbVertical->isEnabled();
        else
            swapEnabledUnderRotate = false;
        TModalHandler::Click(dialog, QStringLiteral("OK"));
    }});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.ResultCode(), GetParam().Code);
    EXPECT_FALSE(rotateEnabledUnderSwap);
    EXPECT_FALSE(swapEnabledUnderRotate);
}

// The clicks run from left to right. A choice counts only while its group is chosen: in
// back_to_swap rb270 has been clicked, yet the result is 2 for vertical and not 5.
const TRotateCase RotateCases[] = {
    {"start_is_horizontal", {}, 1},
    {"vertical", {"rbVertical"}, 2},
    {"rotate_starts_at_90", {"rbRotate"}, 3},
    {"rotate_180", {"rbRotate", "rb180"}, 4},
    {"rotate_270", {"rbRotate", "rb270"}, 5},
    {"back_to_swap", {"rbRotate", "rb270", "rbSwap", "rbVertical"}, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, RotateDialog, testing::ValuesIn(RotateCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(RotateDialogCancel, EscGivesNoResult) {
    TRotateDialog dialog;
    TModalHandler modal({[](QDialog& d) { TModalHandler::Key(d, Qt::Key_Escape); }});
    EXPECT_FALSE(dialog.Execute());
}

// --- Black and white, transparency -----------------------------------------------------------

// Four pixels: black, one dark channel at zero, dark grey, white; bottom-left is (0, 1).
QImage FourPixels() {
    // (200, 0, 200) tells a rule for each channel from one for overall brightness, and (1, 1, 1)
    // lies just above a tolerance of 0.
    QImage image(2, 2, QImage::Format_BGR888);
    image.setPixelColor(0, 0, QColor(0, 0, 0));
    image.setPixelColor(1, 0, QColor(200, 0, 200));
    image.setPixelColor(0, 1, QColor(1, 1, 1));
    image.setPixelColor(1, 1, QColor(255, 255, 255));
    return image;
}

struct TBlackWhiteCase {
    int Tolerance;
    QRgb Expected[4]; // (0,0), (1,0), (0,1), (1,1)
};

class BlackWhiteDialog : public testing::TestWithParam<TBlackWhiteCase> {};

TEST_P(BlackWhiteDialog, PreviewFollowsTheToleranceAndTheCheckBox) {
    TBlackWhiteDialog dialog;
    dialog.SetPicture(FourPixels());
    QImage checked;
    QImage unchecked;
    TModalHandler modal({[&](QDialog& d) {
        // Set while the dialog is open, so the preview has to follow the change.
        dialog.SetTolerance(GetParam().Tolerance);
        checked = dialog.ShownPreview().convertToFormat(QImage::Format_RGB32);
        dialog.cbEffect->setChecked(false);
        unchecked = dialog.ShownPreview().convertToFormat(QImage::Format_RGB32);
        dialog.cbEffect->setChecked(true);
        TModalHandler::Click(d, QStringLiteral("OK"));
    }});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Tolerance(), GetParam().Tolerance);
    EXPECT_EQ(dialog.edtTolerance->text(), QString::number(GetParam().Tolerance));
    EXPECT_TRUE(dialog.Checked());
    ASSERT_EQ(checked.size(), QSize(2, 2));
    const QPoint points[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(checked.pixel(points[i]), GetParam().Expected[i] | 0xFF000000u) << i;
    // With the effect on, this pixel is black in all three cases, so its own colour shows that the
    // check box switched the effect off.
    EXPECT_EQ(unchecked.pixelColor(1, 0), QColor(200, 0, 200));
}

// The alpha byte is zero here and is added in the comparison, since pixel() on an RGB32 picture
// returns it as FF.
constexpr QRgb W = 0xFFFFFF;
constexpr QRgb B = 0x000000;
// A pixel turns white only if all its channels are above the tolerance: (200, 0, 200) stays black
// even at 0, while (1, 1, 1) is white at 0 and black at 128.
const TBlackWhiteCase BlackWhiteCases[] = {
    {255, {B, B, B, B}}, // nothing exceeds 255
    {0, {B, B, W, W}},   // every channel at least 1
    {128, {B, B, B, W}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BlackWhiteDialog, testing::ValuesIn(BlackWhiteCases));

TEST(BlackWhiteDialogSlider, SliderAndNumberBoxFollowEachOther) {
    TBlackWhiteDialog dialog;
    dialog.SetPicture(FourPixels());
    TModalHandler modal({[&](QDialog& d) {
        // Each change must reach the other control at once, because it is read back in the next
        // line.
        dialog.edtTolerance->setText(QStringLiteral("77"));
        EXPECT_EQ(dialog.tbTolerance->value(), 77);
        dialog.tbTolerance->setValue(12);
        EXPECT_EQ(dialog.edtTolerance->text(), QStringLiteral("12"));
        dialog.edtTolerance->setText(QStringLiteral("x")); // not a number counts as 0
        EXPECT_EQ(dialog.Tolerance(), 0);
        TModalHandler::Click(d, QStringLiteral("Cancel"));
    }});
    EXPECT_FALSE(dialog.Execute());
}

TEST(TransparentDialog, ToleranceZeroOnWhiteHidesWhiteAndTheKeyColour) {
    // White, near white, the key colour (bottom-left) elsewhere too, and red.
    QImage picture(3, 2, QImage::Format_BGR888);
    picture.setPixelColor(0, 0, Qt::white);
    picture.setPixelColor(1, 0, QColor(254, 255, 255));
    picture.setPixelColor(2, 0, QColor(10, 20, 30));
    picture.setPixelColor(0, 1, QColor(10, 20, 30));
    picture.setPixelColor(1, 1, Qt::red);
    picture.setPixelColor(2, 1, Qt::white);
    TTransparentDialog dialog;
    dialog.SetPicture(picture);
    dialog.SetTolerance(0);
    // The chosen point is white, while the key colour comes from the bottom-left pixel (0, 1). The
    // preview paints hidden pixels in the key colour, so the whites at (0, 0) and (2, 1) become
    // (10, 20, 30).
    dialog.SetPoint(QPoint(0, 0));
    TModalHandler modal({[](QDialog& d) { TModalHandler::Click(d, QStringLiteral("OK")); }});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(dialog.Checked());
    EXPECT_EQ(dialog.Point(), QPoint(0, 0));
    const QImage preview = dialog.PreviewPicture();
    const QColor key(10, 20, 30);
    EXPECT_EQ(preview.pixelColor(0, 0), key);
    EXPECT_EQ(preview.pixelColor(2, 1), key);
    EXPECT_EQ(preview.pixelColor(1, 0), QColor(254, 255, 255)); // one off is kept at 0
    EXPECT_EQ(preview.pixelColor(1, 1), QColor(Qt::red));
}

TEST(TransparentDialog, ClickOnThePreviewChoosesThePictureSPixel) {
    QImage picture(40, 20, QImage::Format_BGR888);
    // The left half stays blue and the right half turns green, so the bottom-left pixel makes blue
    // the key colour.
    picture.fill(Qt::blue);
    for (int x = 20; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            picture.setPixelColor(x, y, Qt::green);
    TTransparentDialog dialog;
    dialog.SetPicture(picture);
    dialog.SetTolerance(10);
    TModalHandler modal({[&](QDialog& d) {
        // Switched off first, so that the click itself has to switch it on again.
        dialog.cbEffect->setChecked(false);
        QWidget* preview = dialog.imPreview;
        // Three quarters across lies in the green half. The exact column depends on the preview's
        // size, so the check only asks for 20 or more.
        const QPoint at(preview->width() * 3 / 4, preview->height() / 2);
        QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, at);
        TModalHandler::Click(d, QStringLiteral("OK"));
    }});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(dialog.Checked()); // a click switches "Transparent" on
    EXPECT_GE(dialog.Point().x(), 20);
    // Green is now the hidden colour and appears in the key colour, blue.
    EXPECT_EQ(dialog.PreviewPicture().pixelColor(30, 10), picture.pixelColor(0, 19));
    EXPECT_EQ(dialog.PreviewPicture().pixelColor(5, 10), QColor(Qt::blue));
}

// --- Sizes ---------------------------------------------------------------------------------

struct TProportionCase {
    const char* Name;
    QSize Start;
    const char* Width;
    QSize Expected;
};

class SizeBoxes : public testing::TestWithParam<TProportionCase> {};

TEST_P(SizeBoxes, TypedWidthSetsTheHeightCut) {
    TSizeBoxes boxes;
    boxes.SetStart(GetParam().Start.width(), GetParam().Start.height());
    boxes.edtWidth->setText(QLatin1String(GetParam().Width));
    EXPECT_EQ(QSize(boxes.WidthValue(), boxes.HeightValue()), GetParam().Expected);
}

// The height follows the start ratio in whole numbers: 800 * 1200 / 1600 = 600, while 1000 * 200 /
// 300 = 666.7 is cut to 666.
const TProportionCase ProportionCases[] = {
    {"camera_halved", {1600, 1200}, "800", {800, 600}},
    {"cut_not_rounded", {300, 200}, "1000", {1000, 666}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SizeBoxes, testing::ValuesIn(ProportionCases),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST(ResizePhoto, RangeIsCheckedOnOkAndTheDialogStays) {
    TFResizePhoto dialog;
    QString message;
    TModalHandler modal({[&](QDialog& d) {
                             auto& resize = TModalHandler::As<TFResizePhoto>(d);
                             // With the scale kept, the height would follow the width: starting
                             // from 176 x 220, a width of 32 gives a height of 40.
                             resize.Size->cbKeepScale->setChecked(false);
                             resize.Size->edtWidth->setText(QStringLiteral("2401"));
                             // Opens the message dialog, which the second step closes before this
                             // call returns; the resize dialog is then still open for the next
                             // try.
                             TModalHandler::Click(d, QStringLiteral("OK"));
                             // Still open: now the smallest size that is allowed.
                             resize.Size->edtWidth->setText(QStringLiteral("32"));
                             resize.Size->edtHeight->setText(QStringLiteral("32"));
                             TModalHandler::Click(d, QStringLiteral("OK"));
                         },
                         [&](QDialog& d) {
                             for (QLabel* label : d.findChildren<QLabel*>())
                                 if (!label->text().isEmpty())
                                     message = label->text();
                             TModalHandler::Click(d, QStringLiteral("OK"));
                         }});
    ASSERT_TRUE(dialog.Execute(176, 220));
    EXPECT_EQ(message, QStringLiteral("Values must be greater than 32 and less than 2400."));
    EXPECT_EQ(QSize(dialog.ResultWidth(), dialog.ResultHeight()), QSize(32, 32));
}

} // namespace
