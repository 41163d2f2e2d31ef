/*
 * Works out which controls one object gets: every flag starts false, a picture or a balloon
 * switches on its own set, and another kind gets nothing.
 */
#include "TOptionsRules.h"

TOptionsRules::TControls TOptionsRules::Enabled(TObjectKind kind, TBalloonType type,
                                                bool borderVisible) {
    TControls c;
    if (kind == okPicture) {
        c.Scale = c.Rotate = c.Line = c.Border = c.Transp = true;
        return c;
    }
    if (kind != okBalloon)
        return c;
    c.Memo = c.Slider = true;
    c.Line = c.Color = c.Font = true;
    c.Rotate = type == btText;
    // A side tail needs the visible border, while the corners and the middle button do not.
    if (type == btTalk && borderVisible)
        for (TBalloonFocus side : {bfTop, bfLeft, bfRight, bfBottom})
            c.Directions[side] = true;
    if (type == btTalk || type == btThink)
        for (TBalloonFocus corner : {bfTopLeft, bfTopRight, bfBottomLeft, bfBottomRight, bfNone})
            c.Directions[corner] = true;
    return c;
}
