#pragma once

// The kinds of objects a photo carries and the places a balloon's tail can point from. The
// ordinals are fixed: they are the order of the direction buttons and of stored values.
enum TBalloonType { btTalk = 0, btThink = 1, btScreem = 2, btText = 3 };

enum TBalloonFocus {
    bfNone = 0,
    bfTopLeft = 1,
    bfTop = 2,
    bfTopRight = 3,
    bfLeft = 4,
    bfRight = 5,
    bfBottomLeft = 6,
    bfBottom = 7,
    bfBottomRight = 8
};

enum TRotateType { rtNone = 0, rt90 = 1, rt180 = 2, rt270 = 3 };
