#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The photo overview's selected-photo strip without its widgets: the chosen photos in the
// user's order (the same photo may come more than once, so a slideshow can show it twice),
// which of them the strip box shows, its arrows and the enabled state of its buttons.
class TPhotoStrip {
public:
    static constexpr int MaxShown = 8; // adding beyond this scrolls to the newest
    static constexpr int LeftMargin = 10;
    static constexpr int CardGap = 12;

    explicit TPhotoStrip(int cardWidth = 71)
        : FCardWidth(cardWidth) {}

    // Appends the photo; with the strip hidden a photo already in it is not added again.
    // Returns whether it was added.
    bool Add(const QString& photo, bool stripShown);
    // Places the cards in a strip box of the given width (see CardLeft and the arrows).
    void Layout(int boxWidth);

    const QStringList& Photos() const { return FPhotos; }
    int Count() const { return static_cast<int>(FPhotos.size()); }
    QString ListText() const; // photo list text in strip order
    int FirstVisible() const { return FFirstVisible; }
    // Left edge of card k in the box after Layout, -1 when it is hidden.
    int CardLeft(int k) const { return FLefts.value(k, -1); }
    bool LeftArrow() const { return FLeftArrow; }
    bool RightArrow() const { return FRightArrow; }
    void ScrollLeft();
    void ScrollRight();

    int Selected() const { return FSelected; } // -1: none
    // Clicking a strip card: it becomes the only selected one, or none when it was.
    void Toggle(int k);

    bool CanDeselectAll() const { return !FPhotos.isEmpty(); }
    bool CanDeselect() const { return FSelected >= 0; }
    bool CanBack() const { return FSelected > 0; }
    bool CanForward() const { return FSelected >= 0 && FSelected < Count() - 1; }
    // Both return the photos taken out, whose grid cards are to be deselected.
    QStringList DeselectAll();
    QString Deselect();
    void Back();
    void Forward();

    bool Changed() const { return FChanged; }
    void ClearChanged() { FChanged = false; }

private:
    void Swap(int a, int b);

    int FCardWidth;
    int FBoxWidth = 0;
    QStringList FPhotos;
    QList<int> FLefts;
    int FFirstVisible = 0;
    int FSelected = -1;
    bool FLeftArrow = false;
    bool FRightArrow = false;
    bool FChanged = false;
};
