#pragma once

#include <QSize>
#include <QString>

// Turning and resizing an album photo's file. The new pixels go through a temporary file
// beside the photo that replaces it only once complete, so a failed write (read-only folder,
// full disk) leaves the photo byte for byte. Every routine throws EImageError naming the
// file.
class TPhotoRewrite {
public:
    // Rotation codes as the swap-and-rotate dialog gives them.
    enum TCode { Mirror = 1, Flip = 2, Turn90 = 3, Turn180 = 4, Turn270 = 5 };

    // A JPEG photo (.jpg or .jpeg) is written again as a JPEG of its own name, a bitmap as a
    // bitmap. Other kinds are refused.
    static void Rotate(const QString& photo, int code);
    // The photo stretched to exactly size; answers the file written. A JPEG photo keeps its
    // name; a bitmap becomes a JPEG of its name with ".jpg", removed only once that is
    // written, unless another file already has that name (the bitmap is then rewritten).
    static QString Resize(const QString& photo, QSize size);

    // The file Resize writes for photo.
    static QString ResizeTarget(const QString& photo);
};
