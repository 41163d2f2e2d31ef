// screendiff A.png B.png [X Y W H]: where two screenshots of the same size differ (within the
// rectangle when given), as "X Y W H COUNT" (the bounding box of the differing pixels and
// their number), or "none". End-to-end tests use it to find what appeared or moved.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: screendiff A.png B.png [X Y W H]\n");
        return 2;
    }
    const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        std::fprintf(stderr, "screendiff: two readable screenshots of one size are needed\n");
        return 1;
    }
    QRect area = a.rect();
    if (argc == 7)
        area &=
            QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    QRect box;
    long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (rowA[x] != rowB[x]) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
    }
    if (count == 0)
        std::printf("none\n");
    else
        std::printf("%d %d %d %d %ld\n", box.x(), box.y(), box.width(), box.height(), count);
    return 0;
}
