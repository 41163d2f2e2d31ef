// pixelat PNG X Y: prints "R G B" of one pixel of a picture, for end-to-end scripts that check
// what a screenshot shows.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const QPoint at(std::atoi(argv[2]), std::atoi(argv[3]));
    if (picture.isNull() || !picture.rect().contains(at))
        return 1;
    const QColor colour = picture.pixelColor(at);
    std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
    return 0;
}
