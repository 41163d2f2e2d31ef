#pragma once

#include "TFResizePhoto.h"

#include <QStringList>

// "Change photosize..." for album photos: the size dialog that, on OK, rewrites the chosen
// photos at the new size (see TPhotoRewrite::Resize).
class TFScaleImage : public TFResizePhoto {
    Q_OBJECT

public:
    explicit TFScaleImage(QWidget* parent = nullptr);

    // photoList: photo list text. Starts from the first photo's size. True when the photos
    // have been rewritten.
    bool Execute(const QString& photoList);

protected:
    bool Accepted() override;

private:
    QStringList FPhotos;
};
