/*
 * Answers the import's questions without a user and prints its report and summary to a stream that
 * must outlive the object.
 */
#include "TToolImportDialogs.h"

#include "ToolCommands.h"

TToolImportDialogs::TToolImportDialogs(TImportAnswer answer, QTextStream& out)
    : FAnswer(answer)
    , FOut(out) {}

TImportAnswer TToolImportDialogs::AskCollision(const QString&, bool& allCases) {
    // Marks the answer as meant for all collisions, since it is the same each time.
    allCases = true;
    return FAnswer;
}

void TToolImportDialogs::ShowReport(const QStringList& lines) {
    for (const QString& line : lines)
        FOut << ToolField(line) << '\n';
}

void TToolImportDialogs::ShowSummary(const QString& summary) {
    FOut << summary << '\n';
}
