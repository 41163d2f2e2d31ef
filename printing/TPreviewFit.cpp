#include "TPreviewFit.h"

QSize PreviewPanelSize(QSize client, QSize printerPage) {
    const int cw = client.width();
    const int ch = client.height();
    const int pw = printerPage.width();
    const int ph = printerPage.height();
    if (cw - 40 <= 0 || ch - 40 <= 0 || pw <= 0 || ph <= 0)
        return QSize(0, 0);
    int width = 0;
    int height = 0;
    if (pw > ph) {
        width = cw - 20;
        height = int(double(cw - 20) / pw * ph);
    } else {
        height = ch - 20;
        width = int(double(ch - 20) / ph * pw);
    }
    while (width > cw - 40 || height > ch - 40) {
        width = int(width * 0.98);
        height = int(height * 0.98);
    }
    return QSize(width, height);
}
