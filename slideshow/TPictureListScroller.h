#pragma once

#include "TClientImageScroller.h"
#include "TSlideExtractor.h"

class TSoundPictureList;

// The player's picture area: the pictures come from a slideshow container, each extracted
// into the player's private folder just before the card shows it and deleted right after.
// A picture that cannot be extracted or shown is reported through PictureFailed; the error
// of a container that cannot be read at all is passed to the caller.
class TPictureListScroller : public TClientImageScroller {
    Q_OBJECT

public:
    // extractFolder: the player's private folder.
    explicit TPictureListScroller(const QString& extractFolder, QWidget* parent = nullptr);

    // Binds a list the caller owns (nullptr unbinds) and reads its names. Throws EInOutError.
    void SetPictureList(TSoundPictureList* list);
    TSoundPictureList* PictureList() const { return FList; }
    int PictureCount() const;
    void SetPictureBackground(const QColor& color);
    void SetImageIndex(int value) override;

signals:
    // name: the picture's stored name; reason: what went wrong.
    void PictureFailed(const QString& name, const QString& reason);
    // The picture's sound cannot be played; the picture itself is shown.
    void SoundFailed(const QString& name, const QString& reason);

protected:
    void ShowImage(bool forward) override;

private:
    TSlideExtractor FExtractor;
    TSoundPictureList* FList = nullptr;
    QStringList FNoNames;
};
