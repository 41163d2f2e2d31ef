#pragma once

#include "balloons/TObjectState.h"

#include <QImage>
#include <QString>
#include <map>

// A whole object as the undo history keeps it while the object does not exist: what it looks
// like, its pictures, its place in the window's list and the stacking ranks of the photo's
// objects (by object id) when it was taken.
struct TObjectSnapshot {
    int Id = 0;
    bool Picture = false;
    TObjectState State;
    QImage SourceBitmap; // picture objects: shared with the object, not copied
    QImage CurrentPicture;
    QString SourceFile;
    int Index = 0;
    std::map<int, int> Ranks;
};
