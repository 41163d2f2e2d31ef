#pragma once

#include "TPictureEffectDialog.h"

#include <QPoint>

class QLabel;

// "Transparency options": a click on the picture chooses a colour; every pixel within the
// tolerance of it (in each of red, green and blue) takes the picture's bottom-left colour,
// which a transparent picture does not show. The preview shows the photo behind it as the
// dialog's background.
class TTransparentDialog : public TPictureEffectDialog {
    Q_OBJECT

public:
    explicit TTransparentDialog(QWidget* parent = nullptr);

    // In picture pixels; (0, 0) unless set.
    QPoint Point() const { return FPoint; }
    void SetPoint(QPoint point);
    // The picture at full size with the chosen colour turned into the key colour.
    QImage PreviewPicture() const;

    QLabel* lblHint;
    QLabel* shpTransparentColor;
    QLabel* shpSelectedColor;

protected:
    void UpdatePreview() override;
    void BeforeExecute() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PreviewPressed(QPoint point);
    void PreviewMoved(QPoint point);
    QRgb SourceColour(QPoint point) const;

    QPoint FPoint;
};
