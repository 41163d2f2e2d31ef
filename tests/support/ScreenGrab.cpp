// screengrab OUT.png [WINDOW]: saves what the X server shows, the whole screen or one window
// (its id in decimal or 0x-hexadecimal, as xdotool and xwininfo print it), as a PNG. End-to-end
// tests and screenshot checks under Xvfb use it, so no image tool has to be installed.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: screengrab OUT.png [WINDOW]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    WId window = 0;
    if (argc == 3) {
        bool ok = false;
        window = QByteArray(argv[2]).toULongLong(&ok, 0);
        if (!ok) {
            std::fprintf(stderr, "screengrab: not a window id: %s\n", argv[2]);
            return 2;
        }
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(window) : QPixmap();
    if (shot.isNull()) {
        std::fprintf(stderr, "screengrab: nothing grabbed\n");
        return 1;
    }
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "screengrab: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
