#pragma once

#include "TClientImageCard.h"

class QLabel;

// The card as the grids and photo windows use it: the client card plus the title strip
// under the picture and the album icon shown on a selected album card.
class TImageCard : public TClientImageCard {
    Q_OBJECT

public:
    explicit TImageCard(QWidget* parent = nullptr, TVariant variant = TVariant::Composer);

    QString AlbumImageName() const { return FAlbumImageName; }
    // A non-empty name also turns ShowTitle on; the icon's hint is its folder's name.
    void SetAlbumImageName(const QString& name);
    bool ShowTitle() const { return FShowTitle; }
    void SetShowTitle(bool show);

    // The title as shown (cut to the card), empty while the strip is hidden.
    QString ShownTitle() const;
    QLabel* TitleStrip() const { return FTitleStrip; }
    QWidget* AlbumIcon() const;

protected:
    void LayoutDecorations() override;

private:
    void LayoutTitle();
    void LayoutAlbumIcon();
    int StripWidth(const QString& text) const;

    QString FAlbumImageName;
    bool FShowTitle = true;
    QLabel* FTitleStrip = nullptr;
    class TPictureControl* FAlbumIcon = nullptr;
    QString FAlbumIconHint;
    QSize FAlbumIconSize; // of the cover picture, once decoded
};
