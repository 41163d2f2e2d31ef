// set-screensaver PROGRAM: makes PROGRAM the system screensaver the way the programs do
// (System.Ini and ~/.xscreensaver), so an end-to-end test can hand the written entry to the
// real xscreensaver.
#include "platform/TSystemSettings.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    TSystemSettings::SetSystemScreensaver(QString::fromLocal8Bit(argv[1]));
    return 0;
}
