#pragma once

#include <QString>

// Program-wide values, set once at start before any window exists.

// The working folder at start, without a trailing "/" (the root stays "/").
const QString& ProgramFolder();
// "Kwinto": the default caption of the overviews and photo windows.
const QString& ProductName();
// 2 in this program: flows that ask take the album branch.
int EditionCode();

// Records the current working folder as the program folder and sets Qt's picture allocation
// limit. Called by every program's main() before its first window; tests may call
// SetProgramFolder instead.
void InitProgramValues();
void SetProgramFolder(const QString& folder);
