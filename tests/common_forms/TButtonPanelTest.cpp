/*
 * Drives button panels with synthetic mouse, key and focus events and checks the face colour,
 * bevels and signals that result. Loose panels cover hover, press and click. The form fixture adds
 * a second panel and an edit box, so focus can move between them and Enter can climb from the edit
 * box to the form. Tests that press Enter first swap the static press wait for a lambda and put
 * the previous one back afterwards, since that hook is shared by the whole class. The closing
 * tests cover the image panel's picture child and the look that a normalised form gives its
 * panels.
 */
#include "common/TButtonPanel.h"
#include "common/CommonForms.h"
#include "common/TButtonImage.h"
#include "common/TImageButtonPanel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Faces of a clickable panel without and with the mouse; Silver and Grey below are the same pair
// while clicks are disabled. The trailing number is the colour as one integer with red in the
// lowest byte: 179 + 205 * 256 + 255 * 65536 = 16764339.
const QColor Light(179, 205, 255); // 16764339
const QColor Hot(138, 180, 255);   // 16757898
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);

// sendEvent runs the handler before it returns, so the colour can be checked on the next line and
// the real mouse position plays no part.
void Enter(QWidget& widget) {
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&widget, &event);
}
void Leave(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&widget, &event);
}

// A shown, active form with two panels and an edit box.
class PanelForm : public testing::Test {
protected:
    // The form owns the panels and the edit box as their parent, so the raw pointers need no
    // cleanup. The form is shown and made active because Qt gives keyboard focus only to widgets
    // in the active window.
    void SetUp() override {
        FForm.resize(300, 100);
        FFirst = new TButtonPanel(&FForm);
        FFirst->setGeometry(10, 10, 80, 30);
        FSecond = new TButtonPanel(&FForm);
        FSecond->setGeometry(100, 10, 80, 30);
        FEdit = new QLineEdit(&FForm);
        FEdit->setGeometry(10, 50, 100, 24);
        FForm.show();
        QApplication::setActiveWindow(&FForm);
    }
    QWidget FForm;
    TButtonPanel* FFirst;
    TButtonPanel* FSecond;
    QLineEdit* FEdit;
};

struct TFaceCase {
    bool ClickEnabled;
    bool UnderMouse;
    QColor Face;
};

TEST(ButtonPanel, FaceColourFollowsClickEnabledAndTheMouse) {
    const TFaceCase cases[] = {
        {true, false, Light}, {true, true, Hot}, {false, false, Silver}, {false, true, Grey}};
    for (const TFaceCase& c : cases) {
        // A new panel for each case keeps the hover state of one row from leaking into the next.
        TButtonPanel panel;
        panel.SetClickEnabled(c.ClickEnabled);
        if (c.UnderMouse)
            Enter(panel);
        EXPECT_EQ(panel.FaceColor(), c.Face) << c.ClickEnabled << c.UnderMouse;
        EXPECT_EQ(panel.cursor().shape(),
                  c.ClickEnabled ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        // Leaving goes back to the plain face of the same click state, so the last row goes from
        // Grey to Silver and not to Light. For rows without the mouse the extra leave must change
        // nothing.
        Leave(panel);
        EXPECT_EQ(panel.FaceColor(), c.ClickEnabled ? Light : Silver);
    }
}

TEST(ButtonPanel, EnterAndLeaveRaiseTheirEventsAfterTheHighlight) {
    TButtonPanel panel;
    QColor faceSeen;
    // The slot reads the colour while the signal is being emitted. Seeing Hot there proves that
    // the highlight was set before the event was raised; a check after Enter returned could not
    // tell the order.
    QObject::connect(&panel, &TButtonPanel::MouseEnter, [&] { faceSeen = panel.FaceColor(); });
    QSignalSpy left(&panel, &TButtonPanel::MouseLeave);
    Enter(panel);
    EXPECT_EQ(faceSeen, Hot);
    Leave(panel);
    EXPECT_EQ(left.count(), 1);
}

TEST(ButtonPanel, ClicksPassOnlyWhileClickEnabled) {
    TButtonPanel panel;
    panel.resize(80, 30);
    QSignalSpy clicked(&panel, &TButtonPanel::Clicked);
    QTest::mouseClick(&panel, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // The count stays at the 1 from the first click: with clicks disabled, neither the mouse nor a
    // direct call of Click() may raise the signal.
    panel.SetClickEnabled(false);
    QTest::mouseClick(&panel, Qt::LeftButton);
    panel.Click();
    EXPECT_EQ(clicked.count(), 1);
}

TEST(ButtonPanel, PressLowersUntilReleaseButDownStaysLoweredAndHot) {
    TButtonPanel panel;
    panel.resize(80, 30);
    EXPECT_EQ(panel.BevelOuter(), TButtonPanel::bvRaised);
    EXPECT_EQ(panel.BevelInner(), TButtonPanel::bvNone);
    // Raised means outer bevel raised and inner none; lowered is the mirror image, so both bevels
    // have to swap on a press and again on the release.
    QTest::mousePress(&panel, Qt::LeftButton);
    EXPECT_EQ(panel.BevelInner(), TButtonPanel::bvLowered);
    EXPECT_EQ(panel.BevelOuter(), TButtonPanel::bvNone);
    QTest::mouseRelease(&panel, Qt::LeftButton);
    EXPECT_EQ(panel.BevelOuter(), TButtonPanel::bvRaised);

    // With Down set, the release that ends the click must not raise the panel again. The face is
    // Hot as well, and only SetDown(false) brings back both the raised bevel and the Light face.
    panel.SetDown(true);
    QTest::mouseClick(&panel, Qt::LeftButton);
    EXPECT_EQ(panel.BevelInner(), TButtonPanel::bvLowered);
    EXPECT_EQ(panel.BevelOuter(), TButtonPanel::bvNone);
    EXPECT_EQ(panel.FaceColor(), Hot);
    panel.SetDown(false);
    EXPECT_EQ(panel.BevelOuter(), TButtonPanel::bvRaised);
    EXPECT_EQ(panel.FaceColor(), Light);
}

TEST(ButtonPanel, ColourPropertiesRepaintTheFaceAtOnce) {
    TButtonPanel panel;
    // The new colour must show in FaceColor() straight from the setter, with no mouse or show
    // event in between. The focus colour is set before Enter, so it has to be picked up by the
    // next highlight.
    panel.SetDefaultColor(QColor(65, 110, 175));
    EXPECT_EQ(panel.FaceColor(), QColor(65, 110, 175));
    panel.SetFocusColor(QColor(46, 51, 114));
    Enter(panel);
    EXPECT_EQ(panel.FaceColor(), QColor(46, 51, 114));
}

TEST_F(PanelForm, DefaultPanelIsHotUntilAnotherPanelTakesTheFocus) {
    FFirst->SetDefault(true);
    EXPECT_TRUE(FFirst->Active());
    EXPECT_EQ(FFirst->FaceColor(), Hot);
    EXPECT_EQ(FSecond->FaceColor(), Light);

    // The first panel is still the default one here, but it stops being active while another panel
    // has the focus, so just one of the two looks hot.
    FSecond->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(FFirst->Active());
    EXPECT_EQ(FFirst->FaceColor(), Light);
    EXPECT_TRUE(FSecond->Active());
    EXPECT_EQ(FSecond->FaceColor(), Hot);

    // Focus on something that is not a panel: the default is active again.
    FEdit->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(FFirst->Active());
    EXPECT_FALSE(FSecond->Active());
    EXPECT_EQ(FFirst->FaceColor(), Hot);
}

// The second panel is made the default so that the outcome differs from plain creation order,
// where the first child would be the natural one to get the focus.
TEST(ButtonPanelForm, DefaultSetBeforeTheFormIsShownKeepsTheFocus) {
    QWidget form;
    auto* first = new TButtonPanel(&form);
    auto* second = new TButtonPanel(&form);
    second->SetDefault(true);
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.focusWidget(), second);
    EXPECT_TRUE(second->Active());
    EXPECT_FALSE(first->Active());
}

TEST_F(PanelForm, EnterShowsAVisiblePressBeforeTheClick) {
    FFirst->SetDefault(true);
    FEdit->setFocus(Qt::TabFocusReason);
    QSignalSpy clicked(FFirst, &TButtonPanel::Clicked);
    int waited = 0;
    bool loweredDuringWait = false;
    qsizetype clicksDuringWait = -1;
    // SetPressWait returns the hook it replaces, which is kept for putting back. The lambda runs
    // in place of the real wait and samples the state in the middle of the press: bevel lowered,
    // no click yet. It captures locals by reference, so it must be uninstalled before they go out
    // of scope.
    const TButtonPanel::TPressWait previous = TButtonPanel::SetPressWait([&](int ms) {
        waited = ms;
        loweredDuringWait = FFirst->BevelInner() == TButtonPanel::bvLowered;
        clicksDuringWait = clicked.count();
    });
    QTest::keyClick(FEdit, Qt::Key_Return); // climbs from the edit box to the form
    TButtonPanel::SetPressWait(previous);

    EXPECT_EQ(waited, 50);
    EXPECT_TRUE(loweredDuringWait);
    EXPECT_EQ(clicksDuringWait, 0);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(FFirst->BevelOuter(), TButtonPanel::bvRaised) << "released after the click";
    EXPECT_EQ(QSignalSpy(FSecond, &TButtonPanel::Clicked).count(), 0);
}

TEST(ButtonPanelForm, EnterOnAPanelWhoseClickFreesTheFormIsSafe) {
    auto* form = new QWidget;
    auto* panel = new TButtonPanel(form);
    auto* edit = new QLineEdit(form);
    // The slot destroys the form, and with it the panel and the edit box, while the panel's own
    // signal is still being emitted. Code that runs after the click must therefore not touch the
    // panel without checking that it still exists. The form is on the heap because the slot
    // deletes it.
    QObject::connect(panel, &TButtonPanel::Clicked, [form] { delete form; });
    form->show();
    QApplication::setActiveWindow(form);
    panel->SetDefault(true);
    edit->setFocus();
    // An empty wait lets the press go straight on to the click without a pause.
    const TButtonPanel::TPressWait previous = TButtonPanel::SetPressWait([](int) {});
    // QPointer turns null when its widget is destroyed, so the final check needs no access to the
    // freed form.
    QPointer<QWidget> watch(form);
    QTest::keyClick(edit, Qt::Key_Return);
    TButtonPanel::SetPressWait(previous);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(PanelForm, EnterIsLeftAloneWithoutAnActivePanel) {
    QSignalSpy first(FFirst, &TButtonPanel::Clicked);
    QSignalSpy second(FSecond, &TButtonPanel::Clicked);
    int waits = 0;
    // Counts the waits as well as the clicks, so a press that starts and is then dropped would
    // also be noticed. The first Enter finds no active panel, the second one finds an active panel
    // without a tab stop.
    const TButtonPanel::TPressWait previous = TButtonPanel::SetPressWait([&](int) { ++waits; });
    FEdit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(FEdit, Qt::Key_Return);
    FSecond->SetTabStop(false);
    FSecond->SetActive(true); // active but no tab stop: not the form's button
    QTest::keyClick(FEdit, Qt::Key_Return);
    TButtonPanel::SetPressWait(previous);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(first.count() + second.count(), 0);
}

TEST(ImageButtonPanel, PictureControlIsMadeOnFirstUseAndFillsThePanel) {
    TImageButtonPanel panel;
    panel.resize(40, 30);
    // Stretch is set while there is no picture control yet, so the panel has to remember it and
    // pass it on when SetPicture makes the control. The later SetStretch(false) must reach the
    // existing control directly.
    panel.SetStretch(true);
    EXPECT_EQ(panel.Image(), nullptr);
    QPixmap picture(10, 10);
    picture.fill(Qt::red);
    panel.SetPicture(picture);
    ASSERT_NE(panel.Image(), nullptr);
    EXPECT_EQ(panel.Image()->geometry(), panel.rect());
    EXPECT_TRUE(panel.Image()->Stretch());
    EXPECT_EQ(panel.Picture().size(), QSize(10, 10));
    panel.SetStretch(false);
    EXPECT_FALSE(panel.Image()->Stretch());
    panel.show(); // a hidden widget gets its resize event when shown
    panel.resize(60, 30);
    EXPECT_EQ(panel.Image()->geometry(), panel.rect());
}

TEST(ImageButtonPanel, MouseOnThePictureActsOnThePanel) {
    TImageButtonPanel panel;
    panel.resize(40, 30);
    panel.SetPicture(QPixmap(40, 30));
    QSignalSpy clicked(&panel, &TButtonPanel::Clicked);
    QSignalSpy entered(&panel, &TButtonPanel::MouseEnter);

    // The events go to the picture child, which covers the panel, and the panel is expected to
    // react. The point is in the picture's coordinates and lies inside its 40 x 30 area.
    QTest::mousePress(panel.Image(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(panel.BevelInner(), TButtonPanel::bvLowered);
    QTest::mouseRelease(panel.Image(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(panel.BevelOuter(), TButtonPanel::bvRaised);
    EXPECT_EQ(clicked.count(), 1) << "exactly one click per press and release";

    Enter(*panel.Image());
    EXPECT_EQ(panel.FaceColor(), Hot);
    EXPECT_EQ(entered.count(), 0) << "the picture highlights without raising the event";
    Leave(*panel.Image());
    EXPECT_EQ(panel.FaceColor(), Light);
}
} // namespace

namespace {
TEST(ButtonPanelOnNormalisedForm, TakesTheDarkBlueFacesAndWhiteText) {
    QWidget form;
    auto* panel = new TButtonPanel(&form);
    // Held as a base pointer so that both panels have one type and fit in the braced list of the
    // loop. Both must be children of the form before NormaliseFormFonts is called, since the form
    // is all it is given.
    TButtonPanel* imagePanel = new TImageButtonPanel(&form);
    NormaliseFormFonts(&form);
    for (TButtonPanel* p : {panel, imagePanel}) {
        EXPECT_EQ(p->DefaultColor(), QColor(65, 110, 175));
        EXPECT_EQ(p->FocusColor(), QColor(46, 51, 114));
        EXPECT_EQ(p->FaceColor(), QColor(65, 110, 175));
        EXPECT_EQ(p->FontColor(), QColor(Qt::white));
        EXPECT_EQ(p->font().family(), "MS Sans Serif");
        EXPECT_EQ(p->font().pointSize(), 14) << "only the name changes";
    }
}
} // namespace
