#pragma once

#include <QString>

// What the uninstall window shows while a product is removed.
class TUninstallObserver {
public:
    virtual ~TUninstallObserver() = default;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void SetGauge(int position, int maximum) = 0;
    virtual void StepGauge() = 0;
    virtual void ShowError(const QString& text) = 0;
    virtual void ShowInformation(const QString& text) = 0;
};
