#include "TCellPlacement.h"

#include "common/PictureFitting.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <algorithm>

QFont TCellPlacement::CaptionFont(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

bool TCellPlacement::TurnsIn(const TImageRectangle& cell, QSize photoSize,
                             const TSheetOptions& options) {
    if (!options.AutoRotate())
        return false;
    const int cw = cell.Width();
    const int ch = cell.Height();
    const int w = photoSize.width();
    const int h = photoSize.height();
    const bool grow = options.ScaleImage || options.StretchImage;
    return (ch > cw && w > h && (cw < w || grow)) || (cw > ch && h > w && (ch < h || grow));
}

TCellPlacement TCellPlacement::Place(const TImageRectangle& cell, QSize photoSize,
                                     const QString& path, const TSheetOptions& options) {
    TCellPlacement placement;
    placement.Turned = TurnsIn(cell, photoSize, options);
    QSize photo = photoSize;
    if (placement.Turned) {
        const TLimitedSize limited = LimitPictureSize(photoSize);
        photo = QSize(limited.Height, limited.Width);
    }
    placement.PhotoSize = photo;

    QRect r = cell.Rect();
    if (options.DrawFrame)
        r.adjust(1, 1, -1, -1);
    QFontMetrics captionMetrics(CaptionFont(CaptionPixels10));
    if (options.DrawImageName) {
        placement.Caption = QFileInfo(path).completeBaseName();
        placement.CaptionPixelSize = CaptionPixels10;
        if (captionMetrics.horizontalAdvance(placement.Caption) >= r.width()) {
            placement.CaptionPixelSize = CaptionPixels8;
            captionMetrics = QFontMetrics(CaptionFont(CaptionPixels8));
        }
        r.setBottom(r.bottom() - (captionMetrics.height() + 1));
    }

    const int w = photo.width();
    const int h = photo.height();
    if (w > 0 && h > 0 && r.width() > 0 && r.height() > 0) {
        if (!options.StretchImage) {
            if (!options.ScaleImage && w < r.width() && h < r.height())
                r = QRect(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h) / 2, w, h);
            const QSize fitted = FitPictureInBox(photo, r.width(), r.height());
            r = QRect(r.left() + (r.width() - fitted.width()) / 2,
                      r.top() + (r.height() - fitted.height()) / 2, fitted.width(),
                      fitted.height());
        }
    }
    placement.PictureRect = r;
    if (options.DrawImageName) {
        const int captionWidth = captionMetrics.horizontalAdvance(placement.Caption);
        const int x = std::max(r.left(), r.left() + r.width() / 2 - captionWidth / 2);
        placement.CaptionTopLeft = QPoint(x, r.top() + r.height());
    }
    placement.Frame = options.DrawFrame;
    if (options.DrawFrame)
        placement.FrameRect = QRect(r.left() - 1, r.top() - 1, r.width() + 1, r.height() + 1);
    return placement;
}
