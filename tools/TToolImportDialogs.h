#pragma once

#include "albums/TImportDialogs.h"

#include <QTextStream>

// The import's dialogs for kwinto-tool: every collision gets the answer from the command
// line, the report and summary are printed, progress is not shown.
class TToolImportDialogs : public TImportDialogs {
public:
    TToolImportDialogs(TImportAnswer answer, QTextStream& out);

    void StartProgress(const QString&, int) override {}
    void StepProgress() override {}
    void SetProgressVisible(bool) override {}
    TImportAnswer AskCollision(const QString& name, bool& allCases) override;
    void ShowReport(const QStringList& lines) override;
    void ShowSummary(const QString& summary) override;

private:
    TImportAnswer FAnswer;
    QTextStream& FOut;
};
