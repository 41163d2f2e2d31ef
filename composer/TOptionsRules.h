#pragma once

#include "balloons/TBalloonTypes.h"

#include <array>

// Which controls of the object properties dialog serve the selected object.
class TOptionsRules {
public:
    enum TObjectKind { okNone, okBalloon, okPicture };

    struct TControls {
        bool Memo = false;
        bool Slider = false; // corner degree
        bool Font = false;
        bool Color = false;
        bool Line = false;
        bool Border = false;
        bool Scale = false;
        bool Rotate = false;
        bool Transp = false;      // the transparency options of a picture
        bool Transparent = false; // the check box only shows the state; the popup menu toggles it
        // By TBalloonFocus: the button that sets that focus (bfNone is the middle one).
        std::array<bool, 9> Directions{};
    };

    static TControls Enabled(TObjectKind kind, TBalloonType type = btTalk,
                             bool borderVisible = true);
};
