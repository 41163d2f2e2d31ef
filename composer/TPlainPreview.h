#pragma once

#include <QDialog>

class QImage;
class TFittedPicture;

// A picture shown as large as the screen allows, until closed. Stands in for the album's
// picture preview window.
class TPlainPreview : public QDialog {
    Q_OBJECT

public:
    explicit TPlainPreview(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture, const QString& name);
    TFittedPicture* PictureControl() const { return FPicture; }

private:
    TFittedPicture* FPicture;
};
