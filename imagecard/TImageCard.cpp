#include "TImageCard.h"

#include "TCardFitting.h"
#include "TPictureControl.h"
#include "TTitleCut.h"

#include "TThumbnailQueue.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>

TImageCard::TImageCard(QWidget* parent, TVariant variant)
    : TClientImageCard(parent, variant) {}

void TImageCard::SetAlbumImageName(const QString& name) {
    FAlbumImageName = name;
    if (!name.isEmpty()) {
        FAlbumIconHint = QFileInfo(name).dir().dirName();
        if (FAlbumIcon)
            FAlbumIcon->setToolTip(FAlbumIconHint);
        FShowTitle = true;
    }
    update();
    if (InnerPanel())
        LayoutDecorations();
}

void TImageCard::SetShowTitle(bool show) {
    FShowTitle = show;
    update();
    if (InnerPanel())
        LayoutDecorations();
}

QString TImageCard::ShownTitle() const {
    return FTitleStrip && !FTitleStrip->isHidden() ? FTitleStrip->text() : QString();
}

QWidget* TImageCard::AlbumIcon() const {
    return FAlbumIcon;
}

void TImageCard::LayoutDecorations() {
    // A hidden card (most of a large grid) lays out its title when it is shown: measuring
    // and making the strip is most of what a new card costs.
    if (isHidden())
        return;
    LayoutTitle();
    LayoutAlbumIcon();
}

int TImageCard::StripWidth(const QString& text) const {
    // Text plus the single-line border and the label's small margins on both sides.
    const int frame = FTitleStrip->frameWidth();
    return FTitleStrip->fontMetrics().horizontalAdvance(text) + 2 * frame + 4;
}

void TImageCard::LayoutTitle() {
    if (!FShowTitle || Title().isEmpty()) {
        if (FTitleStrip)
            FTitleStrip->hide();
        return;
    }
    if (!FTitleStrip) {
        FTitleStrip = new QLabel(InnerPanel());
        FTitleStrip->setFrameShape(QFrame::Box);
        FTitleStrip->setLineWidth(1);
        FTitleStrip->setAlignment(Qt::AlignCenter);
        FTitleStrip->setAutoFillBackground(true);
        QPalette colours = FTitleStrip->palette();
        colours.setColor(QPalette::Window, Qt::white);
        FTitleStrip->setPalette(colours);
        QFont font = FTitleStrip->font();
        font.setPointSize(6);
        FTitleStrip->setFont(font);
        // Clicks on the title belong to the card.
        FTitleStrip->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const int available = width() - 2 * BorderSize();
    const QString text =
        TTitleCut::Cut(Title(), available, [this](const QString& s) { return StripWidth(s); });
    FTitleStrip->setText(text);
    const int stripWidth = qMax(StripWidth(text), available);
    FTitleStrip->setGeometry(0, height() - 22, stripWidth, FTitleStrip->sizeHint().height());
    FTitleStrip->show();
    FTitleStrip->raise();
}

void TImageCard::LayoutAlbumIcon() {
    if (FAlbumImageName.isEmpty())
        return;
    if (Selected()) {
        if (!FAlbumIcon) {
            FAlbumIcon = new TPictureControl(InnerPanel());
            FAlbumIcon->setToolTip(FAlbumIconHint);
            // The cover may be a full camera photo: decoded on the thumbnail workers, not
            // here. A cover that cannot be read leaves the icon empty.
            QPointer<TImageCard> card(this);
            ThumbnailQueue().Request(FAlbumImageName, [card](const TThumbnailResult& result) {
                if (!card || !card->FAlbumIcon || !result.Loaded())
                    return;
                card->FAlbumIcon->SetPicture(result.Image);
                card->FAlbumIconSize = result.PictureSize;
                card->LayoutAlbumIcon();
            });
        }
        FAlbumIcon->setGeometry(TCardFitting::AlbumIconRect(FAlbumIconSize));
        FAlbumIcon->show();
        FAlbumIcon->raise();
    } else {
        if (FTitleStrip && FShowTitle && !Title().isEmpty())
            FTitleStrip->show();
        if (FAlbumIcon)
            FAlbumIcon->hide();
    }
}
