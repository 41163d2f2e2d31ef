#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The command groups of kwinto-tool. Each takes the words after its group name, writes its
// lines to Out and throws EToolError for a failure or wrong usage.
struct TToolContext {
    QString ProgramFolder;
    QTextStream& Out;
};

void SlideshowCommand(TToolContext& context, const QStringList& words);
void AlbumCommand(TToolContext& context, const QStringList& words);
void PhonesCommand(TToolContext& context, const QStringList& words);
void ThumbnailsCommand(TToolContext& context, const QStringList& words);
void ContactsheetCommand(TToolContext& context, const QStringList& words);
// Needs a QApplication (it builds the photo window's objects off screen).
void ComposeCommand(TToolContext& context, const QStringList& words);

// A field of an output line: tabs and line ends would split it, so control characters
// show as "?".
QString ToolField(const QString& text);
