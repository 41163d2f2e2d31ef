/*
 * Drives the installer's windows as two nested loops: the outer one asks for a folder, the inner
 * one asks for confirmation and then installs. Run returns false only when the folder window is
 * not accepted, and true once an installation has succeeded and the completion window has closed.
 */
#include "TInstallFlow.h"

#include "TFInstalDir.h"
#include "TFInstallProgress.h"
#include "TFProductInfo.h"
#include "TFStartProgramDialog.h"
#include "TInstallation.h"
#include "common/ModalRunner.h"

TInstallFlow::TInstallFlow(TInstallation& installation, bool showStartButton, QWidget* parent)
    : FInstallation(installation)
    , FShowStartButton(showStartButton)
    , FParent(parent) {}

bool TInstallFlow::Run(const QString& startFolder) {
    TFInstalDir folderWindow(FParent);
    folderWindow.SetInstallDir(startFolder);
    for (;;) {
        if (RunModal(folderWindow) != QDialog::Accepted)
            return false;
        TFProductInfo confirmation(FInstallation.Description().InstallName, FParent);
        confirmation.SetInstallDir(folderWindow.InstallDir());
        for (;;) {
            if (RunModal(confirmation) != QDialog::Accepted)
                break; // "<< Back": the folder window again
            QString folder = folderWindow.InstallDir().trimmed();
            // Stops at one character so that the root folder survives: "/opt/kwinto//" becomes
            // "/opt/kwinto", while "/" stays "/".
            while (folder.size() > 1 && folder.endsWith(u'/'))
                folder.chop(1);
            TFInstallProgress progress(FInstallation, folder, confirmation.InstallPlayer(),
                                       FParent);
            RunModal(progress);
            // The dialog code from RunModal is not used; Succeeded alone decides between the
            // completion window and another confirmation.
            if (progress.Succeeded()) {
                TFStartProgramDialog completion(FInstallation.InstalledProgram(),
                                                FInstallation.InstallDir() + u'/', FShowStartButton,
                                                FParent);
                RunModal(completion);
                return true;
            }
        }
        folderWindow.SetInstallDir(folderWindow.InstallDir());
    }
}
