// install: installs a product of the suite from the installation medium it is started in.
#include "common/ProgramValues.h"
#include "common/TCloseOnSignal.h"
#include "common/TMessageDialog.h"
#include "installer/InstallerRoutines.h"
#include "installer/TFMain_Inst.h"
#include "installer/TInstallation.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    InitProgramValues();
    const QString startFolder = ProgramFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Install"));
    const bool showStartButton = ShowStartButton(app.arguments().mid(1));

    TMessageDialog::CreateGlobal(TMessageDialog::mvStandard);
    TInstallation installation(startFolder, TInstallDescription::Read(startFolder));
    TFMain_Inst window(installation, showStartButton);
    QObject::connect(&window, &TFMain_Inst::Finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    TCloseOnSignal closeOnSignal(&window);
    // Without a window manager "maximized" is only a wish: the screen's size is set as well.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    window.activateWindow();
    return app.exec();
}
