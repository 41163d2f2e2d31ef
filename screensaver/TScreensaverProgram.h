#pragma once

#include "TScreensaverCommand.h"

// What velmorax does for one start, after QApplication exists: the configuration window, the
// photo show (full screen or in a given window), the preview, or the hand-over to the
// slideshow player. Answers the exit code.
class TScreensaverProgram {
public:
    static int Run(const TScreensaverCommand& command);
};
