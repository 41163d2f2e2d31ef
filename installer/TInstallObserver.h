#pragma once

#include <QString>

// What the progress window shows while an installation runs.
class TInstallObserver {
public:
    virtual ~TInstallObserver() = default;
    virtual void ShowText(const QString& text) = 0; // the file being copied, or a step
    virtual void SetGauge(int position, int maximum) = 0;
    virtual void HideGauge() = 0;
    virtual void ShowError(const QString& text) = 0;
};
