#pragma once

#include <QImage>

// One rendered sheet: its 1-based page number and its virtual-page bitmap.
struct TDocument {
    int PageNumber = 0;
    QImage Bitmap;
};
