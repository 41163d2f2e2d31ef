// Uninstall: removes an installed product of the suite. Started from the installation folder
// it copies itself into the suite's temporary folder and runs from there, so that it can
// delete the folder it came from.
#include "common/ModalRunner.h"
#include "common/ProgramValues.h"
#include "common/TCloseOnSignal.h"
#include "common/TMessageDialog.h"
#include "platform/TSystemPaths.h"
#include "uninstaller/TFUninstall.h"
#include "uninstaller/TUninstallStart.h"

#include <QApplication>

int main(int argc, char** argv) {
    InitProgramValues();
    QString ownFolder = TSystemPaths::ExecutableFolder();
    ownFolder.chop(1);
    const QString tempFolder = TSystemPaths::TempFolder();
    if (!TUninstallStart::IsSecondStage(ownFolder, tempFolder)) {
        QCoreApplication app(argc, argv);
        return TUninstallStart::StartSecondStage(QCoreApplication::applicationFilePath(),
                                                 tempFolder)
                   ? 0
                   : 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Uninstall"));
    TMessageDialog::CreateGlobal(TMessageDialog::mvStandard);
    TFUninstall window(TUninstallStart::ProgramNameArgument(app.arguments().mid(1)));
    TCloseOnSignal closeOnSignal(&window);
    RunModal(window);
    return 0;
}
