#pragma once

#include <QString>
#include <QtGlobal>

// The one place where picture sizes are checked, before any pixel memory is allocated, for
// every source (JPEG, PNG, BMP, Qt readers, new canvases).
class TPictureLimits {
public:
    static constexpr int MaxSide = 32767;
    static constexpr qint64 MaxPixels = 100'000'000;
    static constexpr int MaxProgressiveScans = 100;

    // Throws EImageError naming the source when width or height is below 1, above MaxSide,
    // or width x height is above MaxPixels.
    static void Check(qint64 width, qint64 height, const QString& sourceName);
    static bool Allowed(qint64 width, qint64 height);

    // Sets Qt's image reader allocation limit so that every picture within the limits above
    // also loads through Qt readers. Called once at program start (and by the test main).
    static void InstallQtAllocationLimit();
};
