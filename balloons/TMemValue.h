#pragma once

#include "TBalloonFont.h"
#include "TBalloonTextLayout.h"
#include "TBalloonTypes.h"

#include <QSize>
#include <QString>

// The text layout cache of one balloon: what the last layout was made for and what it gave.
// Repeated paints of an unchanged, unturned balloon reuse it instead of fitting again.
struct TMemValue {
    QSize ControlSize{-1, -1};
    QSize TextBox{-1, -1};
    QString Text;
    TRotateType Rotate = rtNone;
    TBalloonFont Font;
    TTextFit Fit;
    // Forces the next layout (TextLayoutDirty).
    bool Dirty = true;
    // Layouts made so far; lets tests and benchmarks see whether the cache was used.
    int Layouts = 0;
};
