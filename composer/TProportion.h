#pragma once

// The "Keep original proportion" rule of the size dialogs: the other side follows from the
// starting proportions, cut to a whole number.
class TProportion {
public:
    TProportion(int startWidth, int startHeight)
        : FWidth(startWidth)
        , FHeight(startHeight) {}

    bool Usable() const { return FWidth > 0 && FHeight > 0; }
    int HeightFor(int width) const;
    int WidthFor(int height) const;

    // The size dialogs accept 32 to 2400 pixels a side.
    static constexpr int MinSide = 32;
    static constexpr int MaxSide = 2400;
    static bool InRange(int width, int height);
    static constexpr const char* RangeText = "Values must be greater than 32 and less than 2400.";

private:
    int FWidth;
    int FHeight;
};
