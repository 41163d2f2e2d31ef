// velmorax: the photo screensaver.
#include "common/ProgramValues.h"
#include "common/TMessageDialog.h"
#include "screensaver/TScreensaverCommand.h"
#include "screensaver/TScreensaverProgram.h"

#include <QApplication>

int main(int argc, char** argv) {
    InitProgramValues();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmorax"));
    TMessageDialog::CreateGlobal(TMessageDialog::mvScreensaver);
    // XScreenSaver passes the window to draw in through this environment variable; unset, it reads
    // as an empty string. The exit code is whatever Run returns.
    return TScreensaverProgram::Run(TScreensaverCommand::Parse(
        app.arguments().mid(1), qEnvironmentVariable("XSCREENSAVER_WINDOW")));
}
