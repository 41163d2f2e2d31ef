#pragma once

#include "TImportDialogs.h"

#include <memory>

class QWidget;
class TProgressDialog;

// The import's dialogs as windows: the progress dialog, the collision question and the
// report, made for one import run so that nothing of a run outlives it.
class TWindowImportDialogs : public TImportDialogs {
public:
    explicit TWindowImportDialogs(QWidget* parent);
    ~TWindowImportDialogs() override;

    void StartProgress(const QString& text, int steps) override;
    void StepProgress() override;
    void SetProgressVisible(bool visible) override;
    TImportAnswer AskCollision(const QString& name, bool& allCases) override;
    void ShowReport(const QStringList& lines) override;
    void ShowSummary(const QString& summary) override;

    TProgressDialog* Progress() const { return FProgress.get(); }

private:
    QWidget* FParent;
    std::unique_ptr<TProgressDialog> FProgress;
};
