#pragma once

#include <QString>
#include <QStringList>

enum class TImportAnswer { Skip, Overwrite, Rename };

// What a photo import shows the user: progress, the collision question, the report. The
// forms implement it for the album windows, kwinto-tool answers from its command line.
class TImportDialogs {
public:
    virtual ~TImportDialogs() = default;

    virtual void StartProgress(const QString& text, int steps) = 0;
    virtual void StepProgress() = 0;
    // Hidden while the question is open and at the end of the run.
    virtual void SetProgressVisible(bool visible) = 0;
    // name: the file name that is taken. Set allCases to use the answer for the rest of
    // the run. A question closed without an answer is Skip.
    virtual TImportAnswer AskCollision(const QString& name, bool& allCases) = 0;
    // The report lines with their closing summary.
    virtual void ShowReport(const QStringList& lines) = 0;
    // Only the summary, when nothing collided.
    virtual void ShowSummary(const QString& summary) = 0;
};
