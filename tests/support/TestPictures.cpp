#include "TestPictures.h"

namespace TestPictures {

QImage PhotoLike(int width, int height, unsigned seed) {
    QImage image(width, height, QImage::Format_BGR888);
    image.fill(Qt::gray);
    (void)seed;
    return image;
}

} // namespace TestPictures
