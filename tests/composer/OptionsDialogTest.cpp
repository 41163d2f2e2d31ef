/*
 * Drives the balloon options dialog through its own widgets and checks both ends: the state of the
 * controls and the balloon they edit. The usual test adds a balloon to a new window with a blank
 * photo, which also selects it and brings up the dialog, then works a control and reads the
 * balloon back. The window belongs to the fixture, but the dialog is one global object that the
 * tests share, so it has to be hidden after each of them. Where a control opens a modal dialog,
 * the handler holding the answer is set up first, because the call returns only when that dialog
 * has closed.
 */
#include "balloons/TTextBaloon.h"
#include "composer/TBlock.h"
#include "composer/TFCreateDesktop.h"
#include "composer/TFontChoiceDialog.h"
#include "composer/THICSelectWindow.h"
#include "composer/TOptionsDialog.h"
#include "imagecard/TImageCard.h"
#include "support/TModalHandler.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class OptionsDialog : public testing::Test {
protected:
    void SetUp() override {
        FWindow.resize(600, 400);
        FWindow.show();
        FWindow.NewPhoto(400, 300);
    }
    // Runs before FWindow is destroyed, so the shared dialog goes away while the window and its
    // balloons still exist.
    void TearDown() override { TOptionsDialog::HideGlobal(); }

    TOptionsDialog& Dialog() { return TOptionsDialog::Global(); }
    // Packs the enabled states into one string, so a single comparison checks the whole row of
    // buttons and a failure prints the full pattern. The characters follow the index order of
    // btnDirections.
    QString EnabledDirections() {
        QString directions;
        for (QToolButton* button : Dialog().btnDirections)
            directions += button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return directions;
    }

    TFCreateDesktop FWindow;
};

struct TControlsCase {
    const char* Name;
    TBalloonType Type;
    // One character per button, '1' for enabled. The think row, 110100101, has none, top-left and
    // top-right on, and of the three bottom places the first and the last.
    const char* Directions; // none, top-left, top, top-right, left, right, bottom-...
};

class DialogControls : public OptionsDialog, public testing::WithParamInterface<TControlsCase> {};

TEST_P(DialogControls, EnabledForTheSelectedType) {
    const TControlsCase& c = GetParam();
    FWindow.AddBalloon(c.Type);
    TOptionsDialog& dialog = Dialog();
    // Adding the balloon is enough to get here: it is selected and the dialog shown without a call
    // to SelectObject.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Pages->currentIndex(), 0);
    EXPECT_EQ(EnabledDirections(), QLatin1String(c.Directions));
    EXPECT_TRUE(dialog.memo->isEnabled());
    EXPECT_TRUE(dialog.tbShape->isEnabled());
    EXPECT_TRUE(dialog.btnFont->isEnabled() && dialog.btnColor->isEnabled() &&
                dialog.btnLine->isEnabled());
    EXPECT_FALSE(dialog.cbBorder->isEnabled() || dialog.btnScale->isEnabled() ||
                 dialog.btnTransp->isEnabled() || dialog.cbTransparent->isEnabled());
    // The box is disabled but must still show the balloon's state, and a new balloon is
    // transparent.
    EXPECT_TRUE(dialog.cbTransparent->isChecked());
    // Nothing selected: everything off, and the dialog goes.
    FWindow.SelectObject(nullptr);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Types, DialogControls,
                         testing::Values(TControlsCase{"talk", btTalk, "111111111"},
                                         TControlsCase{"think", btThink, "110100101"},
                                         TControlsCase{"stress", btScreem, "000000000"},
                                         TControlsCase{"text", btText, "000000000"}),
                         [](const auto& c) { return std::string(c.param.Name); });

TEST_F(OptionsDialog, MemoWritesTheText) {
    TTextBaloon* balloon = FWindow.AddBalloon(btTalk);
    Dialog().memo->setPlainText(QStringLiteral("Wow"));
    EXPECT_EQ(balloon->Text(), QStringLiteral("Wow"));
    // Loading another object does not write its text into the first.
    TTextBaloon* other = FWindow.AddBalloon(btText);
    // The new balloon is empty, so loading it clears the memo. That change must not travel back as
    // if it were typed, which the next two checks cover from both sides.
    EXPECT_EQ(Dialog().memo->toPlainText(), QString());
    EXPECT_EQ(balloon->Text(), QStringLiteral("Wow"));
    EXPECT_EQ(other->Text(), QString());
    // Selecting a balloon again keeps the repaint its last typed character waits for.
    FWindow.SelectObject(balloon);
    Dialog().memo->moveCursor(QTextCursor::End);
    Dialog().memo->insertPlainText(QStringLiteral("!"));
    // An ASSERT, because the check after the second selection means nothing unless a repaint is
    // already waiting here.
    ASSERT_TRUE(balloon->TextRepaintPending());
    FWindow.SelectObject(balloon);
    EXPECT_TRUE(balloon->TextRepaintPending());
}

TEST_F(OptionsDialog, FillColourMakesATransparentBalloonOpaque) {
    TTextBaloon* balloon = FWindow.AddBalloon(btTalk);
    ASSERT_TRUE(balloon->Transparent());
    QColor preset;
    TModalHandler modal({[&preset](QDialog& dialog) {
        auto& colours = TModalHandler::As<QColorDialog>(dialog);
        preset = colours.currentColor();
        colours.setCurrentColor(Qt::yellow);
        TModalHandler::Click(dialog, QStringLiteral("OK"));
    }});
    Dialog().ChooseColor();
    // The handler read this before it set yellow, so it is the colour the dialog opened with.
    EXPECT_EQ(preset, QColor(Qt::white));
    EXPECT_EQ(Dialog().Pages->currentIndex(), 2);
    EXPECT_EQ(balloon->BalloonColor(), QColor(Qt::yellow));
    EXPECT_FALSE(balloon->Transparent());
    EXPECT_TRUE(balloon->ColorSet());
    EXPECT_FALSE(Dialog().cbTransparent->isChecked());
}

TEST_F(OptionsDialog, CancelledColourChangesNothing) {
    TTextBaloon* balloon = FWindow.AddBalloon(btTalk);
    TModalHandler modal({[](QDialog& dialog) {
        // Red is picked before Cancel, so code that took the colour without looking at the answer
        // would leave a red line and a raised LineColorSet.
        TModalHandler::As<QColorDialog>(dialog).setCurrentColor(Qt::red);
        TModalHandler::Click(dialog, QStringLiteral("Cancel"));
    }});
    Dialog().ChooseLineColor();
    EXPECT_EQ(balloon->LineColor(), QColor(Qt::black));
    EXPECT_FALSE(balloon->LineColorSet());
}

TEST_F(OptionsDialog, DeleteInAnEmptyMemoAsksToDeleteTheObject) {
    FWindow.AddBalloon(btTalk);
    Dialog().memo->setPlainText(QStringLiteral("x"));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Delete removes the character after the cursor, so the cursor has to stand before the "x".
    Dialog().memo->moveCursor(QTextCursor::Start);
    QApplication::sendEvent(Dialog().memo, &del);
    EXPECT_EQ(Dialog().memo->toPlainText(), QString()); // an ordinary delete
    EXPECT_EQ(FWindow.ObjectCount(), 1);

    TModalHandler modal({[](QDialog& dialog) {
        EXPECT_NE(dialog.findChild<QPushButton*>(), nullptr);
        TModalHandler::Click(dialog, QStringLiteral("Yes"));
    }});
    // The memo is empty now, so the same key takes the other path. It needs a new event, since an
    // event object carries its accepted flag from one delivery to the next.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(Dialog().memo, &again);
    EXPECT_EQ(modal.Calls(), 1);
    EXPECT_EQ(FWindow.ObjectCount(), 0);
}

TEST_F(OptionsDialog, DirectionMovesTheTailAndTheHandlesFollow) {
    TTextBaloon* balloon = FWindow.AddBalloon(btTalk); // (200, 150) 180 x 120, tail below
    Dialog().btnDirections[bfTopLeft]->click();
    EXPECT_EQ(balloon->BalloonFocus(), bfTopLeft);
    // The right edge stays at 200 + 180 = 180 + 200 = 380, while the left and top edges move out
    // by 20. The numbers fit a 180 x 100 body that stays at (200, 150), with 20 pixels for the
    // tail on the sides it points to.
    EXPECT_EQ(balloon->geometry(), QRect(180, 130, 200, 120));
    // The handle sits 7 pixels left of and above the new corner: 180 - 7 and 130 - 7. A frame that
    // had not followed would still be placed by the old geometry.
    EXPECT_EQ(FWindow.SelectFrame()->Handle(1)->pos(), QPoint(173, 123));
}

TEST_F(OptionsDialog, SliderSetsTheCornerDegreeEvenOfAStressBalloon) {
    TTextBaloon* balloon = FWindow.AddBalloon(btScreem);
    // A stress balloon has all its direction buttons off, but the shape slider stays enabled and
    // must still write its value.
    Dialog().tbShape->setValue(120);
    EXPECT_EQ(balloon->CornerDegree(), 120);
}

TEST_F(OptionsDialog, TransparentTogglesThroughTheDialog) {
    TTextBaloon* balloon = FWindow.AddBalloon(btThink);
    // The first call turns a balloon that starts transparent opaque, the second restores it.
    // Balloon and check box are compared after both, so neither can run ahead of the other.
    Dialog().ToggleTransparent();
    EXPECT_FALSE(balloon->Transparent());
    EXPECT_FALSE(Dialog().cbTransparent->isChecked());
    Dialog().ToggleTransparent();
    EXPECT_TRUE(balloon->Transparent());
    EXPECT_TRUE(Dialog().cbTransparent->isChecked());
}

TEST_F(OptionsDialog, TextInputBoxGoesThroughTheMemo) {
    TTextBaloon* balloon = FWindow.AddBalloon(btTalk);
    Dialog().memo->setPlainText(QStringLiteral("old"));
    QString title, label, preset;
    TModalHandler modal({[&](QDialog& dialog) {
        auto& input = TModalHandler::As<QInputDialog>(dialog);
        title = input.windowTitle();
        label = input.labelText();
        preset = input.textValue();
        input.setTextValue(QStringLiteral("new"));
        TModalHandler::Click(dialog, QStringLiteral("OK"));
    }});
    Dialog().EditText();
    EXPECT_EQ(title, QStringLiteral("Text"));
    EXPECT_EQ(label, QStringLiteral("Enter text"));
    // The box opened with the memo's text. The new text then has to reach the memo as well as the
    // balloon.
    EXPECT_EQ(preset, QStringLiteral("old"));
    EXPECT_EQ(Dialog().memo->toPlainText(), QStringLiteral("new"));
    EXPECT_EQ(balloon->Text(), QStringLiteral("new"));
}

TEST_F(OptionsDialog, FontChoiceCopiesFaceStyleAndColour) {
    TTextBaloon* balloon = FWindow.AddBalloon(btTalk);
    TModalHandler modal({[](QDialog& dialog) {
        auto& font = TModalHandler::As<TFontChoiceDialog>(dialog);
        font.cbBold->setChecked(true);
        // findText gives -1 for a missing entry, which would clear the selection, so the test
        // depends on the list having an entry "Red".
        font.cbColor->setCurrentIndex(font.cbColor->findText(QStringLiteral("Red")));
        TModalHandler::Click(dialog, QStringLiteral("OK"));
    }});
    Dialog().ChooseFont();
    EXPECT_TRUE(balloon->Font().Bold);
    EXPECT_EQ(balloon->Font().Color, QColor(Qt::red));
    // The face was not changed: it keeps its own name.
    EXPECT_EQ(balloon->Font().Name, QStringLiteral("Comic Sans MS"));
}

} // namespace
