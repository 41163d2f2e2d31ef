/*
 * Declares a dialog that is also the observer of the work it starts: it passes itself to the
 * installation, whose calls back change the label and the gauge.
 */
#pragma once

#include "TInstallObserver.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class TInstallation;

// The progress window: 10 ms after it is shown it runs the installation, keeps the result
// and closes.
class TFInstallProgress : public QDialog, public TInstallObserver {
    Q_OBJECT

public:
    TFInstallProgress(TInstallation& installation, const QString& installDir, bool installPlayer,
                      QWidget* parent = nullptr);

    bool Succeeded() const { return FSucceeded; }

    void ShowText(const QString& text) override;
    void SetGauge(int position, int maximum) override;
    void HideGauge() override;
    void ShowError(const QString& text) override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void RunInstallation();

private:
    void PlaceOnScreen();

    // Held by reference, so the installation has to outlive this window.
    TInstallation& FInstallation;
    QString FInstallDir;
    bool FInstallPlayer;
    // Stays false until a run has returned true.
    bool FSucceeded = false;
    bool FStarted = false;
    QLabel* lblFile;
    QProgressBar* pbGauge;
};
