/*
 * Runs the installation in the GUI thread and shows its progress. Control goes from showEvent
 * through a short timer to RunInstallation, and from there back into the observer methods until
 * the run returns. Since the run holds up the event loop, ShowText and SetGauge repaint at once
 * instead of waiting for paint events.
 */
#include "TFInstallProgress.h"

#include "TInstallation.h"
#include "common/TMessageDialog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TFInstallProgress::TFInstallProgress(TInstallation& installation, const QString& installDir,
                                     bool installPlayer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , FInstallation(installation)
    , FInstallDir(installDir)
    , FInstallPlayer(installPlayer) {
    setWindowTitle(QStringLiteral("Installation in progress..."));
    auto* text = new QLabel(QStringLiteral("Installing. Please wait......"), this);
    lblFile = new QLabel(this);
    lblFile->setMinimumWidth(380);
    pbGauge = new QProgressBar(this);
    pbGauge->setTextVisible(false);
    pbGauge->setRange(0, 1);
    pbGauge->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(lblFile);
    layout->addWidget(pbGauge);
    adjustSize();
    PlaceOnScreen();
}

void TFInstallProgress::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = frameGeometry().size();
    // bottom() is the last row inside the screen, hence the + 1: on a screen of 1080 rows a window
    // 120 high goes to row 810 and ends 150 above the edge.
    move(area.left() + (area.width() - size.width()) / 2, area.bottom() + 1 - 150 - size.height());
}

void TFInstallProgress::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FStarted) {
        // A window can be shown more than once; the flag keeps the installation from starting
        // again.
        FStarted = true;
        QTimer::singleShot(10, this, &TFInstallProgress::RunInstallation);
    }
}

void TFInstallProgress::RunInstallation() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FSucceeded = FInstallation.Run(FInstallDir, FInstallPlayer, *this);
    QApplication::restoreOverrideCursor();
    done(FSucceeded ? QDialog::Accepted : QDialog::Rejected);
}

void TFInstallProgress::ShowText(const QString& text) {
    lblFile->setText(text);
    lblFile->repaint();
}

void TFInstallProgress::SetGauge(int position, int maximum) {
    pbGauge->setVisible(true);
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1. A
    // position past the end counts as full.
    pbGauge->setRange(0, qMax(1, maximum));
    pbGauge->setValue(qMin(position, qMax(1, maximum)));
    pbGauge->repaint();
}

void TFInstallProgress::HideGauge() {
    pbGauge->setVisible(false);
}

void TFInstallProgress::ShowError(const QString& text) {
    // The wait cursor from RunInstallation is taken off for the message and put back after it, so
    // that the restore there still finds its match.
    QApplication::restoreOverrideCursor();
    TMessageDialog::ShowError(text);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
