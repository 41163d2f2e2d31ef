#pragma once

#include <QColor>
#include <QImage>
#include <functional>

class QWidget;
class TPaintControl;

// Runs the player's transitions on a card's selection surface: the fills of TTransitionFill
// painted step by step into a picture the surface shows over the photo, and the slide-outs.
class TCardTransitions {
public:
    TCardTransitions();

    // What happens between line passes (a 1 ms pause); tests replace it.
    void SetPause(std::function<void()> pause) { FPause = std::move(pause); }
    // random(n) answers 0 to n - 1; picks the colour of a coloured transition.
    void SetRandom(std::function<int(int)> random) { FRandom = std::move(random); }
    QColor PickColor(bool coloured, const QColor& cardColor) const;
    const QImage& Picture() const { return FPicture; }

    void Fill(QWidget* panel, TPaintControl* surface, int kind, const QColor& color);
    void SlideOut(QWidget* panel, TPaintControl* surface, bool toRight, const QColor& cardColor);

private:
    void ShowSurface(QWidget* panel, TPaintControl* surface);

    QImage FPicture;
    std::function<void()> FPause;
    std::function<int(int)> FRandom;
};
