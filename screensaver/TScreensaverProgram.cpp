/*
 * Chooses the one window or process that a start needs and runs the event loop for it. The windows
 * are locals of the running function, so they live exactly as long as the loop and are destroyed
 * when it returns. A configured slideshow takes precedence over the photos, in full screen as well
 * as in a given window.
 */
#include "TScreensaverProgram.h"

#include "TCfgFrm.h"
#include "TLogoForm.h"
#include "TPlayerHandover.h"
#include "TScrnFrm.h"
#include "TVelmoraxIni.h"

#include "common/TCloseOnSignal.h"
#include "platform/TForeignWindow.h"
#include "platform/TShell.h"
#include "platform/TWindowPresence.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QWindow>

namespace {

int RunShow(quint64 window) {
    const TVelmoraxIni ini;
    if (ini.NamesSlideshow()) {
        if (window != 0) {
            // The handover object must outlive exec(), since its destructor ends the player.
            TPlayerHandover handover(ini.Program(), ini.Filename(), window);
            TCloseOnSignal closeOnSignal(&handover);
            if (!handover.Start())
                return 1;
            return QApplication::exec();
        }
        // Full screen the player is left to run by itself: this program exits at once, and starts
        // none when a slideshow window is already present.
        if (!TWindowPresence::Exists(QStringLiteral("TFSlideShow")))
            TShell::StartProgram(ini.Program(), {ini.Filename(), QStringLiteral("S")},
                                 QFileInfo(ini.Program()).absolutePath());
        return 0;
    }
    TScrnFrm show;
    TCloseOnSignal closeOnSignal(&show);
    if (window != 0) {
        // Has to be set before show(): showEvent reads it to decide whether to hide the cursor and
        // watch for input.
        show.SetEmbedded(true);
        show.setAttribute(Qt::WA_NativeWindow);
        // Creates the native window, so that windowHandle() has something to embed.
        show.winId();
        const auto size = TForeignWindow::Embed(*show.windowHandle(), window);
        if (!size)
            return 1;
        show.resize(*size);
        show.show();
    } else {
        if (const QScreen* screen = QApplication::primaryScreen())
            show.setGeometry(screen->geometry()); // also without a window manager
        show.showFullScreen();
        show.activateWindow();
    }
    return QApplication::exec();
}

} // namespace

int TScreensaverProgram::Run(const TScreensaverCommand& command) {
    // One show at a time: a window of the show (or of the configuration) is there already.
    if (TWindowPresence::Exists(QStringLiteral("TScrnFrm")))
        return 0;
    switch (command.Mode) {
    case TScreensaverCommand::TMode::Show:
        return RunShow(0);
    case TScreensaverCommand::TMode::Embedded:
        return RunShow(command.Window);
    case TScreensaverCommand::TMode::Preview: {
        TLogoForm logo(command.Window);
        TCloseOnSignal closeOnSignal(&logo);
        if (!logo.Start())
            return 0;
        return QApplication::exec();
    }
    case TScreensaverCommand::TMode::Configure:
        break;
    }
    TCfgFrm configuration;
    // Its constructor registers the "TScrnFrm" presence, which is what the check at the top of Run
    // looks for; while the configuration is open, another start therefore returns 0.
    TScrnFrm hidden; // created with the configuration window, never shown
    TCloseOnSignal closeOnSignal(&configuration);
    configuration.show();
    configuration.activateWindow();
    return QApplication::exec();
}
