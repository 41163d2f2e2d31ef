/*
 * Keeps a width box and a height box in proportion while the user types. Each box's textChanged
 * signal leads to a handler that works out the other box from FProportion. FFollowing is set
 * around texts written by the code itself, so that these do not start another round. The values
 * are bounded when they are read, and the text shown stays as typed.
 */
#include "TSizeBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {
QLineEdit* Box(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    // The validator limits typing, but it still lets the box be emptied, which is why Whole needs
    // its -1. The box owns the validator.
    box->setValidator(new QIntValidator(0, 99999, box));
    box->setFixedWidth(70);
    return box;
}
// A whole number, or -1.
int Whole(const QLineEdit* box) {
    bool ok = false;
    const int value = box->text().toInt(&ok);
    return ok ? value : -1;
}
} // namespace

TSizeBoxes::TSizeBoxes(QWidget* parent)
    : QWidget(parent) {
    edtWidth = Box("edtWidth", this);
    edtHeight = Box("edtHeight", this);
    cbKeepScale = new QCheckBox(QStringLiteral("Keep original proportion"), this);
    cbKeepScale->setObjectName(QStringLiteral("cbKeepScale"));
    cbKeepScale->setChecked(true);
    auto* width = new QLabel(QStringLiteral("Width"), this);
    width->setBuddy(edtWidth);
    auto* height = new QLabel(QStringLiteral("Height"), this);
    height->setBuddy(edtHeight);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Desired size:"), this), 0, 0, 1, 3);
    grid->addWidget(width, 1, 0);
    grid->addWidget(edtWidth, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pixels"), this), 1, 2);
    grid->addWidget(height, 2, 0);
    grid->addWidget(edtHeight, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Pixels"), this), 2, 2);
    grid->addWidget(cbKeepScale, 3, 0, 1, 3);
    connect(edtWidth, &QLineEdit::textChanged, this, &TSizeBoxes::WidthChanged);
    connect(edtHeight, &QLineEdit::textChanged, this, &TSizeBoxes::HeightChanged);
    // The filter sees each box's FocusOut event, where an empty text is replaced.
    edtWidth->installEventFilter(this);
    edtHeight->installEventFilter(this);
}

// The flag lets both numbers go in exactly as given; otherwise each setText could rewrite the
// other box.
void TSizeBoxes::SetStart(int width, int height) {
    FProportion = TProportion(width, height);
    FFollowing = true;
    edtWidth->setText(QString::number(width));
    edtHeight->setText(QString::number(height));
    FFollowing = false;
}

void TSizeBoxes::SetMaximum(int width, int height) {
    FMaximum = QSize(width, height);
}

int TSizeBoxes::WidthValue() const {
    // An empty box reads as -1 and gives 0; 5000 with a maximum of 2000 gives 2000. The maximum
    // must not be negative, as std::clamp needs its bounds in order.
    return std::clamp(Whole(edtWidth), 0, FMaximum.width());
}

int TSizeBoxes::HeightValue() const {
    return std::clamp(Whole(edtHeight), 0, FMaximum.height());
}

bool TSizeBoxes::KeepProportion() const {
    return cbKeepScale->isChecked();
}

void TSizeBoxes::SetBoxesEnabled(bool enabled) {
    edtWidth->setEnabled(enabled);
    edtHeight->setEnabled(enabled);
    cbKeepScale->setEnabled(enabled);
}

void TSizeBoxes::WidthChanged(const QString&) {
    // Both boxes must hold a number: while the height is empty, typing a width does not fill it.
    if (FFollowing || !KeepProportion() || !FProportion.Usable() || Whole(edtWidth) < 0 ||
        Whole(edtHeight) < 0)
        return;
    // Without the flag the cut to whole pixels would come back to the box being typed in: from 300
    // x 200, a width of 100 gives a height of 66, and 66 would turn the width into 99.
    FFollowing = true;
    edtHeight->setText(QString::number(FProportion.HeightFor(Whole(edtWidth))));
    FFollowing = false;
}

void TSizeBoxes::HeightChanged(const QString&) {
    if (FFollowing || !KeepProportion() || !FProportion.Usable() || Whole(edtWidth) < 0 ||
        Whole(edtHeight) < 0)
        return;
    // The same guard in the other direction: from 300 x 200, a height of 100 sets the width to
    // 150.
    FFollowing = true;
    edtWidth->setText(QString::number(FProportion.WidthFor(Whole(edtHeight))));
    FFollowing = false;
}

bool TSizeBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->text().trimmed().isEmpty()) {
            // The flag keeps the "0" in this box alone; the other box is not pulled down to 0 with
            // it.
            FFollowing = true;
            box->setText(QStringLiteral("0"));
            FFollowing = false;
        }
    // The event is passed on, so the box still handles its loss of focus.
    return QWidget::eventFilter(watched, event);
}
