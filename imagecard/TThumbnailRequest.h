#pragma once

#include <QString>

// One picture asked of the thumbnail pipeline.
struct TThumbnailRequest {
    QString Path;
    // The largest side the asker shows the picture at: the picture handed back is no larger,
    // and a cached thumbnail serves it when this is at most the cache's size. 0: as decoded
    // (one eighth of a large JPEG), without reading the cache.
    int Box = 0;
    // On screen now: decoded before every request that is not.
    bool Urgent = false;
};
