/*
 * Shows pictures from a bound container list. Choosing an index moves the list first and then the
 * base scroller; showing extracts the list's current picture into a file, loads that into the card
 * and deletes the file. A failed extraction ends as a signal and leaves the card empty, while
 * errors from reading the names or moving the list reach the caller.
 */
#include "TPictureListScroller.h"

#include "EInOutError.h"
#include "TSoundPictureList.h"

#include "imagecard/TClientImageCard.h"

#include <QFileInfo>

TPictureListScroller::TPictureListScroller(const QString& extractFolder, QWidget* parent)
    : TClientImageScroller(parent)
    , FExtractor(extractFolder) {
    Card()->SetShrinkOnly(true);
}

void TPictureListScroller::SetPictureList(TSoundPictureList* list) {
    Card()->ClearErrorState();
    FList = list;
    UseFilenames(list ? &list->GetNames() : &FNoNames);
}

int TPictureListScroller::PictureCount() const {
    return FList ? FList->PictureCount() : 0;
}

void TPictureListScroller::SetPictureBackground(const QColor& color) {
    QPalette colours = Card()->palette();
    colours.setColor(QPalette::Window, color);
    Card()->setPalette(colours);
    if (QWidget* inner = Card()->InnerPanel()) {
        QPalette innerColours = inner->palette();
        innerColours.setColor(QPalette::Window, color);
        inner->setPalette(innerColours);
    }
}

void TPictureListScroller::SetImageIndex(int value) {
    if (value < 0 || value >= Filenames().size() || !FList)
        return;
    // ShowImage takes whichever picture the list has current, so the list has to move before the
    // base class does.
    FList->GotoPicture(value);
    TClientImageScroller::SetImageIndex(value);
}

void TPictureListScroller::ShowImage(bool /*forward*/) {
    if (!FList)
        return;
    Card()->ClearErrorState();
    // Read before extracting, so the failure signals below can carry the name.
    const QString name = FList->CurrentName();
    TSlideExtractor::TSlide slide;
    try {
        slide = FExtractor.Extract(*FList);
    } catch (const EInOutError& error) {
        ClearImage();
        UpdateAfterShow();
        emit PictureFailed(name, error.Message());
        return;
    }
    Card()->SetFilename(slide.Path);
    FExtractor.Remove(slide.Path);
    UpdateAfterShow();
    if (Card()->ErrorState())
        emit PictureFailed(name, QStringLiteral("%1 can not be opened").arg(name));
    if (!slide.SoundProblem.isEmpty())
        emit SoundFailed(name, slide.SoundProblem);
}
