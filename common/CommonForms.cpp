/*
 * Restyles the controls of a form, fits images and captions to a given space, opens web addresses
 * and builds an OK/Cancel row. Restyling walks the widget tree depth first: NormaliseChildren
 * hands each child widget to NormaliseControl, then descends into it unless HasInnerParts says its
 * children belong to the control itself. The other functions do not depend on that walk, and
 * nothing here keeps state between calls.
 */
#include "CommonForms.h"

#include "TButtonPanel.h"
#include "TMessageDialog.h"
#include "platform/TShell.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>

namespace {

const QString FormFontName = QStringLiteral("MS Sans Serif");

void SetFontName(QWidget* control) {
    QFont font = control->font();
    font.setFamily(FormFontName); // size and style stay
    control->setFont(font);
}

void SetFontColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    // Disabled controls keep their grey: the colour group passes on to every child.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color); // check box, radio, group box
        palette.setColor(group, QPalette::ButtonText, color);
    }
    control->setPalette(palette);
}

// The first matching branch wins, so the order of the tests matters. A control that matches none,
// such as a combo box or spin box, keeps its font and colours.
void NormaliseControl(QWidget* control) {
    // Button panels first: TButtonPanel derives from QFrame and must not fall into the
    // plain-frame branch below.
    if (auto* panel = qobject_cast<TButtonPanel*>(control)) {
        // The number beside each colour is blue * 65536 + green * 256 + red: 175 * 65536 + 110 *
        // 256 + 65 = 11497025.
        panel->SetDefaultColor(QColor(65, 110, 175)); // 11497025
        panel->SetFocusColor(QColor(46, 51, 114));    // 7484206
        panel->SetFontColor(Qt::white);
        SetFontName(control);
    } else if (qobject_cast<QPushButton*>(control) != nullptr) {
        SetFontName(control);
    } else if (qobject_cast<QCheckBox*>(control) != nullptr ||
               qobject_cast<QRadioButton*>(control) != nullptr ||
               qobject_cast<QGroupBox*>(control) != nullptr) {
        SetFontColor(control, Qt::black);
        SetFontName(control);
    } else if (qobject_cast<QLabel*>(control) != nullptr ||
               qobject_cast<QLineEdit*>(control) != nullptr ||
               qobject_cast<QTextEdit*>(control) != nullptr ||
               qobject_cast<QListView*>(control) != nullptr ||
               // a panel: the plain frame only, not the many classes derived from QFrame
               control->metaObject() == &QFrame::staticMetaObject) {
        SetFontName(control);
    }
}

// The parts inside a combo box, spin box, edit or list (popup lists, viewports, scroll bars)
// are not controls of the form and keep their look.
bool HasInnerParts(const QWidget* control) {
    // QScrollArea derives from QAbstractScrollArea, so this test has to come before the one below,
    // which would otherwise keep the walk out of scroll boxes.
    if (qobject_cast<const QScrollArea*>(control) != nullptr)
        return false; // a scroll box holds real controls
    return qobject_cast<const QComboBox*>(control) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(control) != nullptr ||
           qobject_cast<const QLineEdit*>(control) != nullptr ||
           qobject_cast<const QAbstractScrollArea*>(control) != nullptr ||
           qobject_cast<const QCalendarWidget*>(control) != nullptr;
}

void NormaliseChildren(QWidget* parent) {
    for (QObject* child : parent->children()) {
        // children() also lists layouts and other objects that are not widgets; the cast gives
        // null for those.
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr)
            continue;
        NormaliseControl(control);
        if (!HasInnerParts(control))
            NormaliseChildren(control);
    }
}

} // namespace

// The form's own font and palette stay as they are; its descendants are changed. A null form is
// ignored.
void NormaliseFormFonts(QWidget* form) {
    if (form != nullptr)
        NormaliseChildren(form);
}

void FitImageAspect(QWidget* imageControl, QSize picture) {
    if (imageControl == nullptr || picture.width() <= 0 || picture.height() <= 0)
        return;
    // Integer division of the whole product truncates exactly what the real quotient would.
    if (picture.height() > picture.width()) {
        // A 300 x 400 picture in a control 200 high gives 300 * 200 / 400 = 150 wide. The product
        // is formed in 64 bits so that large pictures cannot overflow it.
        const qint64 width = qint64(picture.width()) * imageControl->height() / picture.height();
        imageControl->resize(static_cast<int>(width), imageControl->height());
    } else {
        // Square pictures come here too and keep the control's width.
        const qint64 height = qint64(picture.height()) * imageControl->width() / picture.width();
        imageControl->resize(imageControl->width(), static_cast<int>(height));
    }
}

QString WebAddressFailedText(const QString& address) {
    return QStringLiteral("The web page could not be opened. Copy this address into your web "
                          "browser:\n%1")
        .arg(address);
}

void OpenWebAddress(const QString& address) {
    TShell::OpenDocument(address,
                         [address] { TMessageDialog::ShowError(WebAddressFailedText(address)); });
}

QHBoxLayout* OkCancelRow(QWidget* dialog, QPushButton*& ok, QPushButton*& cancel) {
    // The dialog owns both buttons through their parent, but the returned row has no parent yet:
    // the caller must add it to a layout or set it on the dialog.
    ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void FitCaptions(const QList<QAbstractButton*>& buttons, int room, qreal smallestPoints) {
    if (buttons.isEmpty())
        return;
    // The first button's font is the starting point for all, so differing fonts on the others are
    // replaced.
    QFont font = buttons.front()->font();
    const auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        for (const QAbstractButton* button : buttons)
            if (metrics.horizontalAdvance(button->text()) > room)
                return false;
        return true;
    };
    // The next size is checked before shrinking, so the floor is never passed: from 8.25 points
    // with a floor of 6 it stops at 6.25 at the latest. Captions still too wide there get that
    // font anyway. A font set in pixels reports -1 points and is not shrunk.
    while (!fits(font) && font.pointSizeF() - 0.5 >= smallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QAbstractButton* button : buttons)
        button->setFont(font);
}
