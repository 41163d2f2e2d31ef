#pragma once

#include "TPreviewLayout.h"
#include "TPreviewPicture.h"

#include <QImage>
#include <QRect>
#include <QScrollArea>

class QLabel;
class TPreviewPictureLoader;

// The picture area of the album and picture previews: shows one picture in its display box
// (TPreviewLayout), centred, scrollable when larger than the area. Files are decoded beside
// the GUI thread (TPreviewPictureLoader) only as large as the box needs, and again larger
// when the box grows past what was decoded.
class TPreviewArea : public QScrollArea {
    Q_OBJECT

public:
    explicit TPreviewArea(TPreviewLayout::TKind kind, QWidget* parent = nullptr);

    // Shows the file once decoded; the picture shown so far stays until then.
    void SetFile(const QString& path);
    // Shows a picture held in memory (nothing to decode).
    void SetPicture(const QImage& picture);
    void Clear();

    bool Fit() const { return FFit; }
    void SetFit(bool fit);

    // The whole picture's size (empty while none is shown) and where it is displayed.
    QSize PictureSize() const { return FPicture.FullSize; }
    QRect DisplayBox() const { return FBox; }
    // The pixels shown in the box (the decoded picture stretched to it).
    QImage DisplayedPicture() const;
    // The pixels decoded for the current picture (reduced for a fitted camera photo).
    QSize DecodedSize() const { return FPicture.Image.size(); }
    // A decode runs or waits to start once the area is shown.
    bool Busy() const;
    TPreviewPictureLoader& Loader() const { return *FLoader; }

    // Lays the picture out again for the area's current size.
    void LayoutPicture();

signals:
    // The picture was laid out (shown, refitted, moved).
    void LaidOut();
    // A file could not be shown; the message names it.
    void LoadFailed(const QString& message);
    void BusyChanged(bool busy);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TakeDecoded(const TPreviewPicture& picture);
    void RequestDecode();

    TPreviewLayout::TKind FKind;
    bool FFit = false;
    QString FPath; // the file asked for; empty for a picture in memory
    bool FDecodeOnShow = false;
    TPreviewPicture FPicture;
    QRect FBox;
    QWidget* FPanel = nullptr;
    QLabel* FLabel = nullptr;
    TPreviewPictureLoader* FLoader = nullptr;
};
