#pragma once

#include <QList>

// Screen size and colour depth. Linux desktops own the screen resolution, so the only mode
// offered is the current one and switching to it is a no-op.
class TDisplay {
public:
    struct TMode {
        int Width = 0;
        int Height = 0;
        int BitsPerPixel = 0;
        bool operator==(const TMode&) const = default;
    };
    static TMode Metrics();      // the primary screen
    static QList<TMode> Modes(); // the modes that can be chosen
    static bool ModeAvailable(const TMode& mode);
    // -1 when the mode is not offered; 0 when it is (already) the current one.
    static int SetMode(const TMode& mode);
};
