#pragma once

#include "TBalloonModel.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the photo was shown when a state was taken: object rectangles are screen pixels of
// that view, and a window resized since maps them to the view of now.
struct TViewFrame {
    QRect Photo; // the displayed photo on the card's panel
    QSize Form;  // the photo window's size
    bool operator==(const TViewFrame&) const = default;
};

// Everything an edit of an object can change, as a value: the undo history keeps one before
// and one after each change. Pictures themselves are not in it (turns and flips are undone by
// turning back).
struct TObjectState {
    TBalloonModel Model; // look and rectangle; the passing flags (mouse, printing) cleared
    bool BlackWhite = false;
    int KeyTolerance = 25; // picture objects
    QPoint Key{1, 1};
    TViewFrame View;

    bool operator==(const TObjectState&) const = default;
};
