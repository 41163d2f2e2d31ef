/*
 * Checks how NormaliseFormFonts changes the controls of a form and how FitImageAspect sizes a
 * control to a picture. The fixture owns a form and fills it with controls in a known font, size
 * and colour, so whatever the routine changes or leaves stands out. Neither the form nor any
 * control is shown.
 */
#include "common/CommonForms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString SuiteFont = QStringLiteral("MS Sans Serif");
const QString OtherFont = QStringLiteral("DejaVu Serif");

// A form whose controls all start in another font at 13 points and with red text.
class FormFonts : public testing::Test {
protected:
    // The control belongs to its parent and goes with the form. Font and colour are set on each
    // control itself, because Qt would otherwise pass down the parent's and a control could seem
    // changed when only its parent was.
    template <typename T> T* Add(QWidget* parent = nullptr) {
        auto* control = new T(parent != nullptr ? parent : &FForm);
        QFont font(OtherFont);
        font.setPointSize(13);
        control->setFont(font);
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        palette.setColor(QPalette::ButtonText, Qt::red);
        control->setPalette(palette);
        return control;
    }
    static void ExpectFont(const QWidget* control, const QString& family) {
        EXPECT_EQ(control->font().family(), family);
        EXPECT_EQ(control->font().pointSize(), 13); // the size stays
    }
    QWidget FForm;
};

// The table lists what happens to each kind: Renamed means the family becomes the suite font,
// Blackened that the text colour turns black. Combo boxes, spin boxes and trees keep both.
TEST_F(FormFonts, EachKindOfControlGetsItsFontAndColour) {
    struct TCase {
        const char* Kind;
        QWidget* Control;
        bool Renamed;
        bool Blackened;
    };
    // Made before the table because other controls are placed inside them. This also shows that
    // the routine reaches controls nested two levels below the form.
    auto* panel = Add<QFrame>();
    auto* group = Add<QGroupBox>(panel);
    const TCase cases[] = {
        {"push button", Add<QPushButton>(), true, false},
        {"check box", Add<QCheckBox>(group), true, true},
        {"radio button", Add<QRadioButton>(group), true, true},
        {"group box", group, true, true},
        {"label", Add<QLabel>(panel), true, false},
        {"edit", Add<QLineEdit>(), true, false},
        {"panel", panel, true, false},
        {"rich edit", Add<QTextEdit>(), true, false},
        {"list box", Add<QListWidget>(), true, false},
        {"list view", Add<QListView>(), true, false},
        {"combo box", Add<QComboBox>(), false, false},
        {"spin box", Add<QSpinBox>(), false, false},
        {"tree", Add<QTreeWidget>(), false, false},
    };
    NormaliseFormFonts(&FForm);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        ExpectFont(c.Control, c.Renamed ? SuiteFont : OtherFont);
        EXPECT_EQ(c.Control->palette().color(QPalette::WindowText),
                  c.Blackened ? QColor(Qt::black) : QColor(Qt::red));
    }
    EXPECT_NE(FForm.font().family(), SuiteFont); // the form itself is not a control of it
}

// Buttons in a group box take their text colour from it: a disabled one must still look so.
TEST(FormColours, DisabledTextInAGroupBoxStaysGrey) {
    QWidget form;
    auto* group = new QGroupBox(&form);
    // The button gets no palette of its own, so it inherits from the group box. Blackening every
    // colour group there would make a disabled button look enabled.
    auto* button = new QPushButton(QStringLiteral("Rotate"), group);
    button->setEnabled(false);
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    // If the style's disabled colour were black, the last check could not tell the two apart.
    ASSERT_NE(grey, QColor(Qt::black));
    NormaliseFormFonts(&form);
    EXPECT_EQ(group->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::ButtonText), grey);
}

TEST_F(FormFonts, InnerPartsOfComplexControlsKeepTheirFont) {
    auto* combo = Add<QComboBox>();
    combo->addItem(QStringLiteral("one"));
    auto* spin = Add<QSpinBox>();
    NormaliseFormFonts(&FForm);
    // A combo box and a spin box hold widgets of their own, such as the line edit of the spin box.
    // A walk over all descendants of the form meets those too and has to pass them by.
    for (const QWidget* inner : combo->findChildren<QWidget*>())
        EXPECT_NE(inner->font().family(), SuiteFont) << inner->metaObject()->className();
    for (const QWidget* inner : spin->findChildren<QWidget*>())
        EXPECT_NE(inner->font().family(), SuiteFont) << inner->metaObject()->className();
}

// The longer side of the picture keeps the control's length and the other follows from the ratio:
// 300 x 400 in 200 x 200 keeps the height and gives a width of 200 * 300 / 400 = 150. The result
// may outgrow the control, as the square picture shows, and a side of zero changes nothing.
TEST(FitImageAspect, SetsTheSideTheRatioDecides) {
    struct TCase {
        QSize Picture;
        QSize Control;
        QSize Expected;
    };
    const TCase cases[] = {
        {{300, 400}, {200, 200}, {150, 200}}, // taller than wide: width from height
        {{400, 300}, {200, 200}, {200, 150}},
        {{300, 300}, {200, 100}, {200, 200}}, // square: height from width
        {{3, 7}, {10, 100}, {42, 100}},       // 42.86 truncated
        {{7, 3}, {100, 10}, {100, 42}},
        {{0, 0}, {50, 60}, {50, 60}}, // no picture: unchanged
        {{0, 5}, {50, 60}, {50, 60}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Picture.width() << "x" << c.Picture.height());
        QWidget control;
        control.resize(c.Control);
        FitImageAspect(&control, c.Picture);
        EXPECT_EQ(control.size(), c.Expected);
    }
}

} // namespace
