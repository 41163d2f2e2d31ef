// windowhost [WIDTHxHEIGHT]: a plain magenta window for end-to-end tests of programs that draw
// into a window they are given (as xscreensaver gives one). Prints the window's id as
// "0x..." once it is shown, then waits until it is ended.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QSize size(640, 400);
    if (argc > 1) {
        const QStringList parts = QString::fromLocal8Bit(argv[1]).split(u'x');
        if (parts.size() == 2)
            size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("windowhost"));
    window.setAutoFillBackground(true);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, Qt::magenta);
    window.setPalette(colours);
    window.resize(size);
    window.move(0, 0);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        std::printf("0x%llx\n", static_cast<unsigned long long>(window.winId()));
        std::fflush(stdout);
    });
    return app.exec();
}
