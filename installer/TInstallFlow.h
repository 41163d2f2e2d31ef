#pragma once

#include <QString>

class QWidget;
class TInstallation;

// The walk through the installer's windows: folder window, confirmation window (back to the
// folder window with "<< Back"), progress (back to the confirmation window after a failed
// installation) and completion window.
class TInstallFlow {
public:
    TInstallFlow(TInstallation& installation, bool showStartButton, QWidget* parent = nullptr);

    // Returns true when the product was installed.
    bool Run(const QString& startFolder);

private:
    TInstallation& FInstallation;
    bool FShowStartButton;
    QWidget* FParent;
};
