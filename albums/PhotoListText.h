#pragma once

#include <QString>
#include <QStringList>

// Photo list text: full paths, each in double quotes, joined by commas.

// Splits as delimited text: comma delimiter, double quote as quote character ("" inside
// quotes is one quote); an unquoted item ends at a comma or at a character of code 32 or
// lower. Empty items are dropped.
QStringList SplitPhotoList(const QString& text);
// Quotes every path (doubling quotes inside) and joins with commas.
QString JoinPhotoList(const QStringList& paths);
