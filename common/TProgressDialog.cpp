/*
 * Shows how far a loop on the GUI thread has come, and keeps the application's wait cursor in step
 * with the Cancel button. A caller sets the maximum, calls Start(), then Step() once per item. A
 * click on Cancel only sets a flag: the loop has to test it and stop by itself, and the dialog
 * stays visible until the caller hides or destroys it.
 */
#include "TProgressDialog.h"

#include "TFormPosition.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
constexpr int FormWidth = 273;
constexpr int HeightWithCancel = 132;
constexpr int HeightWithoutCancel = 112;
const QColor GaugeBackground(192, 192, 192); // silver
const QColor GaugeBar(0, 128, 192);          // $C08000
} // namespace

// No close button is requested in these flags, only a title.
TProgressDialog::TProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Progress"));
    lblText = new QLabel(QStringLiteral("Please wait..."), this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    lblText->setGeometry(12, 8, 241, 31);

    auto* pnlGauge = new QFrame(this);
    pnlGauge->setObjectName(QStringLiteral("pnlGauge"));
    pnlGauge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlGauge->setGeometry(12, 44, 249, 20);
    pbProgress = new QProgressBar(pnlGauge);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setTextVisible(false);
    pbProgress->setGeometry(1, 1, 247, 18);
    QPalette palette = pbProgress->palette();
    palette.setColor(QPalette::Base, GaugeBackground);
    palette.setColor(QPalette::Window, GaugeBackground);
    palette.setColor(QPalette::Highlight, GaugeBar);
    pbProgress->setPalette(palette);
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(99, 74, 75, 25);
    connect(btnCancel, &QPushButton::clicked, this, &TProgressDialog::btnCancelClick);
    // Sets the first height and also turns on the wait cursor, so the cursor changes at
    // construction, before Start().
    ShowCancel(false);
}

TProgressDialog::~TProgressDialog() {
    // Takes back the wait cursor if it is still on; otherwise it does nothing.
    SetWaitCursor(false);
}

void TProgressDialog::SetText(const QString& text) {
    lblText->setText(text);
}

void TProgressDialog::SetMax(int max) {
    pbProgress->setMaximum(max);
}

int TProgressDialog::Position() const {
    return pbProgress->value();
}

void TProgressDialog::ShowCancel(bool visible) {
    btnCancel->setVisible(visible);
    setFixedSize(FormWidth, visible ? HeightWithCancel : HeightWithoutCancel);
    SetWaitCursor(!visible);
}

// The hourglass is application-wide, as the loop blocks every window; the override stack
// must stay balanced, so it is pushed and popped once at most.
void TProgressDialog::SetWaitCursor(bool wait) {
    if (wait == FWaitCursor)
        return;
    FWaitCursor = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TProgressDialog::Start() {
    pbProgress->setValue(0);
    // FCancelled is not reset here, so a dialog used again keeps an earlier cancel until
    // SetCancelled(false).
    FStepCount = 0;
    TFormPosition::CentreOnScreen(*this);
    show();
    // Draws at once, as the caller's loop may not return to the event loop for some time.
    repaint();
}

void TProgressDialog::Step() {
    // With a positive maximum, a step beyond it is ignored and the bar stays full.
    pbProgress->setValue(pbProgress->value() + 1);
    // Events run on steps 2, 4, 6 and so on. Handlers of other windows can run inside this call
    // too, so the caller's data may change during Step().
    if (++FStepCount % 2 == 0)
        QCoreApplication::processEvents();
    // Repaints directly, so the bar also moves on odd steps, when no events are processed.
    pbProgress->repaint();
}

void TProgressDialog::btnCancelClick() {
    FCancelled = true;
}

// Escape would hide the dialog while the loop goes on, taking Cancel with it.
void TProgressDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
