#pragma once

#include "TImageRectangle.h"
#include "TSheetOptions.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <atomic>
#include <functional>

// Loads the photos of one sheet on every core, each decoded only as large as its cell needs
// at the resolution it is drawn at (a JPEG through the IDCT's n/8 scaling), turned when its
// cell turns it and smoothly scaled to exactly the device pixels of its picture rectangle.
class TSheetPhotoLoader {
public:
    struct TJob {
        QString Path;
        TImageRectangle Cell; // any cell of the sheet: all have the same size
    };
    struct TResult {
        QSize PhotoSize; // upright, before turning; empty when the photo could not be read
        QImage Picture;  // ready to draw into the placement's picture rectangle
        QString Error;   // "path: reason" when the photo could not be read
    };

    // scaleX, scaleY: device pixels per virtual page pixel.
    TSheetPhotoLoader(const TSheetOptions& options, double scaleX, double scaleY);

    // Results in job order. onDone runs on the calling thread after each finished job with the
    // number done so far.
    QList<TResult> Load(const QList<TJob>& jobs,
                        const std::function<void(int done)>& onDone = {}) const;

    // Decodes done by every loader of the process (tests and benchmarks read it).
    static int DecodeCount() { return FDecodeCount.load(); }

private:
    struct TWorker;
    TResult LoadOne(TWorker& worker, const TJob& job) const;

    TSheetOptions FOptions;
    double FScaleX;
    double FScaleY;
    static std::atomic<int> FDecodeCount;
};
