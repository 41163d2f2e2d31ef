// slydra: the slideshow player.
#include "common/ProgramValues.h"
#include "common/TCloseOnSignal.h"
#include "common/TMessageDialog.h"
#include "platform/TPerUserFolder.h"
#include "platform/TSystemPaths.h"
#include "slideshow/TExtractFolder.h"
#include "slideshow/TFSlideShow.h"
#include "slideshow/TPlayerArguments.h"

#include <QApplication>

int main(int argc, char** argv) {
    InitProgramValues();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Slydra"));
    const TPlayerArguments arguments = TPlayerArguments::Parse(app.arguments().mid(1));

    // Declared before the window, so it is destroyed after it and outlives the window that was
    // given its path.
    TExtractFolder extractFolder;
    TPlayerSetup setup;
    setup.ProgramPath = QApplication::applicationFilePath();
    setup.PlayerFolder = TSystemPaths::ExecutableFolder();
    // Drops the last character, the separator that ends the folder, before the path is used to
    // choose the settings folder.
    setup.PlayerFolder.chop(1);
    setup.SettingsFolder = TPerUserFolder::For(setup.PlayerFolder, QStringLiteral("Slydra"));
    setup.ExtractFolder = extractFolder.Path();

    TMessageDialog::CreateGlobal(TMessageDialog::mvPlayer);
    TFSlideShow window(setup);
    TCloseOnSignal closeOnSignal(&window);
    window.Start(arguments);
    // Only without a given window does the player show itself, maximized; otherwise showing it is
    // left to what Start has done.
    if (arguments.Window == 0) {
        window.showMaximized();
        window.activateWindow();
    }
    return app.exec();
}
