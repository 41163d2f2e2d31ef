// kwinto: the photo composer.
#include "common/PathRoutines.h"
#include "common/ProgramValues.h"
#include "common/TMessageDialog.h"
#include "common/TCloseOnSignal.h"
#include "composer/TOptionsDialog.h"
#include "installer/TInstalledProgramFolder.h"
#include "mainwindow/TFHelpWindow.h"
#include "mainwindow/TFMain.h"
#include "mainwindow/TFSplash.h"
#include "platform/TSystemPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

int main(int argc, char** argv) {
    // The program folder is the working folder at start, taken before anything can move it.
    InitProgramValues();
    // Photos named on the command line are relative to the folder the user started from.
    const QString shellFolder = ProgramFolder();
    QStringList photos;
    for (int i = 1; i < argc; ++i)
        photos << QDir::cleanPath(QDir(shellFolder).absoluteFilePath(QFile::decodeName(argv[i])));
    // An installed kwinto keeps its data in a folder of its own, never the shell's.
    SetProgramFolder(TInstalledProgramFolder::For(shellFolder, TSystemPaths::ExecutableFolder()));
    QApplication app(argc, argv);
    TFSplash splash;
    splash.ShowSplash(ProgramFolder());
    QApplication::setApplicationName(QStringLiteral("Zeduda Kwinto"));
    SetHelpViewer(&TFHelpWindow::ShowHelpTopic);

    TFMain main;
    TMessageDialog::CreateGlobal(TMessageDialog::mvStandard);
    TOptionsDialog::CreateGlobal();
    TCloseOnSignal closeOnSignal(&main);
    QThread::msleep(400);
    main.show();
    // Asked for explicitly: without a window manager nothing activates a new window, and the
    // start-up tip waits for the first activation.
    main.activateWindow();
    splash.MainWindowShown();

    if (!photos.isEmpty())
        QTimer::singleShot(0, &main, [&main, photos] { main.OpenPhotoList(photos); });
    const int result = app.exec();
    TFHelpWindow::DestroyInstance();
    return result;
}
