/*
 * Keeps an ordered photo list, one selected index and the index of the first card shown. Changes
 * to the list or the scroll position end in Layout, which works out card places and arrows afresh
 * for the last box width given; that width is 0 until Layout is first called from outside. Only
 * list changes set FChanged, not scrolling or selecting.
 */
#include "TPhotoStrip.h"

#include "PhotoListText.h"

bool TPhotoStrip::Add(const QString& photo, bool stripShown) {
    if (!stripShown && FPhotos.contains(photo))
        return false;
    FPhotos.append(photo);
    // With 10 photos the first visible index becomes 2, so cards 2 to 9 are the ones to place.
    if (Count() > MaxShown)
        FFirstVisible = Count() - MaxShown;
    FChanged = true;
    Layout(FBoxWidth);
    return true;
}

void TPhotoStrip::Layout(int boxWidth) {
    FBoxWidth = boxWidth;
    FLeftArrow = false;
    FRightArrow = false;
    FLefts.clear();
    int x = LeftMargin;
    // With 71 pixel cards in a box of 200, cards go to 10 and 93; the third would end at 247 and
    // is hidden. x then stays put, so the cards after it are hidden too.
    for (int k = 0; k < Count(); ++k) {
        if (k < FFirstVisible) {
            FLefts.append(-1);
            FLeftArrow = true;
        } else if (x + FCardWidth > boxWidth) {
            FLefts.append(-1);
            FRightArrow = true;
        } else {
            FLefts.append(x);
            x += FCardWidth + CardGap;
        }
    }
}

QString TPhotoStrip::ListText() const {
    return JoinPhotoList(FPhotos);
}

void TPhotoStrip::ScrollLeft() {
    if (FFirstVisible > 0)
        --FFirstVisible;
    Layout(FBoxWidth);
}

void TPhotoStrip::ScrollRight() {
    if (FRightArrow)
        ++FFirstVisible;
    Layout(FBoxWidth);
}

void TPhotoStrip::Toggle(int k) {
    if (k < 0 || k >= Count())
        return;
    FSelected = FSelected == k ? -1 : k;
}

QStringList TPhotoStrip::DeselectAll() {
    const QStringList removed = FPhotos;
    FPhotos.clear();
    FSelected = -1;
    FFirstVisible = 0;
    FChanged = true;
    Layout(FBoxWidth);
    return removed;
}

// Takes out by index, so another copy of the same photo stays. With nothing selected the result is
// an empty string and nothing changes.
QString TPhotoStrip::Deselect() {
    if (!CanDeselect())
        return {};
    const QString removed = FPhotos.takeAt(FSelected);
    FSelected = -1;
    // Removing near the end must not leave the box scrolled past every card.
    FFirstVisible = qMax(0, qMin(FFirstVisible, Count() - 1));
    FChanged = true;
    Layout(FBoxWidth);
    return removed;
}

// The selection follows the moved photo to b. Indexes are not checked here; Back and Forward do
// that first.
void TPhotoStrip::Swap(int a, int b) {
    FPhotos.swapItemsAt(a, b);
    FSelected = b;
    FChanged = true;
    Layout(FBoxWidth);
}

void TPhotoStrip::Back() {
    if (CanBack())
        Swap(FSelected, FSelected - 1);
}

void TPhotoStrip::Forward() {
    if (CanForward())
        Swap(FSelected, FSelected + 1);
}
