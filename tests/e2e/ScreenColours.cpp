// screencolours IMAGE.png X Y W H: the colours of a rectangle of a screenshot, one line each
// as "#rrggbb COUNT", most frequent first. screencolours --window-colour: the window colour of
// the widget style the programs get in this environment, as "#rrggbb". End-to-end tests use it
// to check what a window really shows under Xvfb.
#include <QApplication>
#include <QImage>
#include <QMap>
#include <QPalette>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
void Print(QRgb colour, long count) {
    std::printf("#%02x%02x%02x", qRed(colour), qGreen(colour), qBlue(colour));
    if (count >= 0)
        std::printf(" %ld", count);
    std::printf("\n");
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && QByteArray(argv[1]) == "--window-colour") {
        QApplication app(argc, argv);
        Print(QApplication::palette().color(QPalette::Window).rgb(), -1);
        return 0;
    }
    if (argc != 6) {
        std::fprintf(stderr, "usage: screencolours IMAGE.png X Y W H | --window-colour\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "screencolours: cannot read %s\n", argv[1]);
        return 1;
    }
    const QRect area(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                     std::atoi(argv[5]));
    if (area.isEmpty() || !image.rect().contains(area)) {
        std::fprintf(stderr, "screencolours: area outside the %dx%d image\n", image.width(),
                     image.height());
        return 1;
    }
    QMap<QRgb, long> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    std::vector<std::pair<long, QRgb>> sorted;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        sorted.emplace_back(it.value(), it.key());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [count, colour] : sorted)
        Print(colour, count);
    return 0;
}
