/*
 * Shows one picture on a label inside a scrolled panel. SetFile leads through RequestDecode to the
 * loader, whose result comes back to TakeDecoded and is placed by LayoutPicture, which may itself
 * ask for a larger decode. FPath names the wanted file; SetPicture and Clear empty it and cancel
 * the loader, so a late result cannot replace what they set.
 */
#include "TPreviewArea.h"

#include "TPreviewPictureLoader.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

TPreviewArea::TPreviewArea(TPreviewLayout::TKind kind, QWidget* parent)
    : QScrollArea(parent)
    , FKind(kind)
    , FLoader(new TPreviewPictureLoader(this)) {
    setObjectName(QStringLiteral("sbPicture"));
    setFrameShape(QFrame::NoFrame);
    // LayoutPicture sizes the panel itself; a resizable widget would be resized by the scroll area
    // instead.
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Dark);
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("pnlPicture"));
    FLabel = new QLabel(FPanel);
    FLabel->setObjectName(QStringLiteral("imPicture"));
    FLabel->hide();
    setWidget(FPanel);
    connect(FLoader, &TPreviewPictureLoader::Decoded, this, &TPreviewArea::TakeDecoded);
    connect(FLoader, &TPreviewPictureLoader::BusyChanged, this, &TPreviewArea::BusyChanged);
}

void TPreviewArea::SetFile(const QString& path) {
    FPath = path;
    RequestDecode();
}

void TPreviewArea::SetPicture(const QImage& picture) {
    FPath.clear();
    FDecodeOnShow = false;
    FLoader->Cancel();
    FPicture = TPreviewPicture();
    FPicture.Image = picture.convertToFormat(QImage::Format_RGB32);
    FPicture.FullSize = picture.size();
    LayoutPicture();
}

void TPreviewArea::Clear() {
    FPath.clear();
    FDecodeOnShow = false;
    FLoader->Cancel();
    FPicture = TPreviewPicture();
    LayoutPicture();
}

void TPreviewArea::SetFit(bool fit) {
    if (FFit == fit)
        return;
    // No decode is asked for here: LayoutPicture rescales the pixels at hand and requests more
    // only if the new box needs them.
    FFit = fit;
    LayoutPicture();
}

bool TPreviewArea::Busy() const {
    return FLoader->Busy() || FDecodeOnShow;
}

void TPreviewArea::RequestDecode() {
    // Until shown the area has no real size, and the decode depends on it.
    if (!isVisible()) {
        FDecodeOnShow = true;
        return;
    }
    FDecodeOnShow = false;
    FLoader->Request({FPath, size(), FFit, FKind});
}

void TPreviewArea::TakeDecoded(const TPreviewPicture& picture) {
    // While the area is hidden, SetFile changes FPath without a new loader request, so a decode
    // begun earlier still counts as the newest there. This test drops its result.
    if (picture.Path != FPath)
        return;
    if (!picture.Loaded()) {
        FPicture = TPreviewPicture();
        LayoutPicture();
        emit LoadFailed(picture.Error);
        return;
    }
    FPicture = picture;
    LayoutPicture();
}

void TPreviewArea::LayoutPicture() {
    // Album previews return to the top left corner on every layout; picture previews keep their
    // scroll position.
    if (FKind == TPreviewLayout::TKind::Album) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    // The area's own size, not the viewport's: scroll bars coming and going must not move
    // the picture.
    FBox = TPreviewLayout::Place(FPicture.FullSize, size(), FFit, FKind);
    const QSize view = viewport()->size();
    // QRect::right() is left + width - 1, so a box 1200 wide at 0 needs the + 1 for a panel of
    // 1200.
    FPanel->resize(std::max(view.width(), FBox.right() + 1),
                   std::max(view.height(), FBox.bottom() + 1));
    if (FBox.isEmpty() || !FPicture.Loaded()) {
        FLabel->hide();
        FLabel->clear();
    } else {
        const QImage& decoded = FPicture.Image;
        FLabel->setPixmap(QPixmap::fromImage(
            decoded.size() == FBox.size()
                ? decoded
                : decoded.scaled(FBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        FLabel->setGeometry(FBox);
        FLabel->show();
        // The box outgrew what was decoded (a larger window, fit switched off): decode again.
        const bool tooSmall = FBox.width() > decoded.width() || FBox.height() > decoded.height();
        // Whole() ends the asking: a small picture enlarged by fit has no more pixels to give, and
        // without the test each finished decode would start another.
        if (tooSmall && !FPicture.Whole() && !FPath.isEmpty())
            RequestDecode();
    }
    emit LaidOut();
}

QImage TPreviewArea::DisplayedPicture() const {
    // isHidden() looks at the label's own flag, so a picture laid out before the area is shown is
    // still returned.
    if (FLabel->isHidden())
        return QImage();
    return FLabel->pixmap().toImage();
}

void TPreviewArea::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (FDecodeOnShow && !FPath.isEmpty())
        RequestDecode();
}

void TPreviewArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Scroll bars coming or going resize the viewport and also lead here, even from within
    // LayoutPicture. The box depends on size() alone, so the nested run finds the same one.
    LayoutPicture();
}
