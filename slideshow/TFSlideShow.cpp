/*
 * Runs the player's main window and serves as the view of a slideshow controller. Buttons, menu
 * entries, keys and timers call the controller, which acts on the window through the view methods,
 * while StateChanged copies its state to the controls. The open picture list is owned here and
 * lent to the scroller as a plain pointer, so the scroller has to let go of it before it is
 * replaced or destroyed. The constructor builds the window with no slideshow open; Start then
 * applies the program's arguments.
 */
#include "TFSlideShow.h"

#include "EInOutError.h"
#include "PlayerPictures.h"
#include "SlideshowFileType.h"
#include "TNavigationBar.h"
#include "TOptionsDialog.h"
#include "TPictureListScroller.h"
#include "TPlayerAboutBox.h"
#include "TSoundPictureList.h"

#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/SystemRoutines.h"
#include "common/TFSelectDirDialog.h"
#include "common/TImageButtonPanel.h"
#include "common/TMessageDialog.h"
#include "imagecard/TClientImageCard.h"
#include "platform/EIniFileException.h"
#include "platform/TForeignWindow.h"
#include "platform/TScreenSaverInhibitor.h"
#include "platform/TWindowPresence.h"
#include "screensaver/TVelmoraxIni.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

constexpr int TopPanelHeight = 58;
constexpr int SmallButton = 29;
constexpr int SidePanelWidth = 20;
constexpr int BevelWidth = 5;

// Disabled buttons also take the grey faces of a panel that refuses clicks.
void Enable(TButtonPanel* button, bool enabled) {
    button->setEnabled(enabled);
    button->SetClickEnabled(enabled);
}

// "/home/a" and "/home/a/" both give "/home/a/". An empty string would turn into "/", the root
// folder, so SetBrowseFolder puts the player's folder in its place first.
QString WithSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

// FController gets a reference to this window before any widget exists. Calls it makes to
// StateChanged during that time return at once, which is why the constructor ends with a call of
// its own.
TFSlideShow::TFSlideShow(const TPlayerSetup& setup, TSlideshowController::TClock clock,
                         QWidget* parent)
    : QMainWindow(parent)
    , FSetup(setup)
    , FSettings(setup.SettingsFolder)
    , FController(*this, false, std::move(clock))
    , FInhibitor(std::make_unique<TScreenSaverInhibitor>(QStringLiteral("Slydra"))) {
    setObjectName(QStringLiteral("TFSlideShow"));
    setWindowTitle(QStringLiteral("Slydra"));
    resize(749, 530);
    CreateMenus();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CreateTopPanel();
    column->addWidget(TopPanel);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    Panel5 = new QWidget(central);
    Panel5->setFixedWidth(SidePanelWidth);
    Panel2 = new QWidget(central);
    Panel2->setFixedWidth(SidePanelWidth);
    PictureListScroller1 = new TPictureListScroller(setup.ExtractFolder, central);
    PictureListScroller1->setObjectName(QStringLiteral("PictureListScroller1"));
    PictureListScroller1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PictureListScroller1->setLineWidth(BevelWidth);
    PictureListScroller1->setAutoFillBackground(true);
    row->addWidget(Panel5);
    row->addWidget(PictureListScroller1, 1);
    row->addWidget(Panel2);
    column->addLayout(row, 1);
    lbFilename = new QLabel(central);
    lbFilename->hide();
    setCentralWidget(central);
    lbStatus = new QLabel(this);
    statusBar()->addWidget(lbStatus, 1);

    FNavigationBar = new TNavigationBar(this);
    FNavigationBar->hide();

    // Has to be created after the controls that StateChanged touches, because that method takes a
    // null tmrDia as the sign that the window is still being built.
    tmrDia = new QTimer(this);
    tmrDia->setInterval(TSlideshowController::TickMs);
    // Timer1 and Timer2 work as single shots: their handlers stop them first. Timer1 shows the
    // first picture half a second after Start has opened a slideshow, and Timer2 starts the
    // screensaver show.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);
    connect(tmrDia, &QTimer::timeout, this, &TFSlideShow::tmrDiaTimer);
    connect(Timer1, &QTimer::timeout, this, &TFSlideShow::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TFSlideShow::Timer2Timer);

    TNavigationBar* bar = FNavigationBar;
    connect(bar->btnPlay, &TButtonPanel::Clicked, this, [this] { FController.Play(); });
    connect(bar->btnPause, &TButtonPanel::Clicked, this, [this] { FController.Pause(); });
    connect(bar->BtnStop, &TButtonPanel::Clicked, this, [this] { FController.Stop(); });
    connect(bar->BtnFirst, &TButtonPanel::Clicked, this, [this] { FController.ShowFirst(); });
    connect(bar->btnPrior, &TButtonPanel::Clicked, this, [this] { FController.ShowPrior(); });
    connect(bar->BtnNext, &TButtonPanel::Clicked, this, [this] { FController.ShowNext(); });
    connect(bar->BtnLast, &TButtonPanel::Clicked, this, [this] { FController.ShowLast(); });
    connect(bar->BtnCloseBar, &TButtonPanel::Clicked, this,
            [this] { FController.HideNavigationBar(); });
    connect(PictureListScroller1, &TPictureListScroller::PictureFailed, this,
            &TFSlideShow::PictureFailed);
    connect(PictureListScroller1, &TPictureListScroller::SoundFailed, this,
            &TFSlideShow::SoundFailed);
    connect(PictureListScroller1->Card(), &TClientImageCard::MouseDown, this,
            [this] { FController.PictureMouseDown(); });
    // Installed on the application rather than on the window, so that eventFilter sees keys
    // whichever child has the focus, and also those typed into the navigation bar.
    qApp->installEventFilter(this);

    // Start: settings, the window in its resting state, the empty slideshow.
    LoadSettings();
    PictureListScroller1->SetButtonVisible(false);
    lbPosition->clear();
    OpenSlideshow(QString());
    // Stays off until a slideshow file is named; Start and StateChanged switch it on.
    actSaveAsScreensaver->setEnabled(false);
    ApplyBackground();
    StateChanged();
}

// The override cursor belongs to the application and would outlive the window, so it is given back
// here. The scroller is a child widget, deleted by the base class destructor after the member
// FPictureList is already gone; it must therefore drop its pointer to the list now.
TFSlideShow::~TFSlideShow() {
    qApp->removeEventFilter(this);
    ShowCursor(true);
    PictureListScroller1->SetPictureList(nullptr);
}

void TFSlideShow::CreateMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    actOpen = mnuFile->addAction(QStringLiteral("Open..."), this, &TFSlideShow::actOpenExecute);
    mnuFile->addSeparator();
    actPlay = mnuFile->addAction(QStringLiteral("Play"), this, [this] { FController.Play(); });
    mnuFile->addSeparator();
    actExit = mnuFile->addAction(QStringLiteral("Exit"), this, &QWidget::close);
    mnuNavigate = menuBar()->addMenu(QStringLiteral("Navigate"));
    // The key names in brackets are plain caption text and set no shortcut. The keys themselves
    // reach the controller through eventFilter.
    actFirst = mnuNavigate->addAction(QStringLiteral("First    [Home]"), this,
                                      [this] { FController.ShowFirst(); });
    actPrior = mnuNavigate->addAction(QStringLiteral("Prior    [Left]"), this,
                                      [this] { FController.ShowPrior(); });
    actNext = mnuNavigate->addAction(QStringLiteral("Next    [Right]"), this,
                                     [this] { FController.ShowNext(); });
    actLast = mnuNavigate->addAction(QStringLiteral("Last     [End]"), this,
                                     [this] { FController.ShowLast(); });
    mnuExtra = menuBar()->addMenu(QStringLiteral("Extra"));
    actSaveAsScreensaver = mnuExtra->addAction(QStringLiteral("Use slideshow as screensaver"), this,
                                               &TFSlideShow::actSaveAsScreensaverExecute);
    mnuExtra->addSeparator();
    actOptions =
        mnuExtra->addAction(QStringLiteral("Options..."), this, &TFSlideShow::actOptionsExecute);
    mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    mnuHelp->addAction(QStringLiteral("Help"), this, [] { ShowHelp(); });
    mnuHelp->addAction(QStringLiteral("Tolvar home page"), this,
                       [] { ShellOpen(QString::fromLatin1(TPlayerAboutBox::HomePage)); });
    mnuHelp->addSeparator();
    mnuHelp->addAction(QStringLiteral("About"), this, [this] {
        TPlayerAboutBox about(this);
        RunModal(about);
    });
}

void TFSlideShow::CreateTopPanel() {
    TopPanel = new QWidget(this);
    TopPanel->setFixedHeight(TopPanelHeight);
    ButtonGroup = new QWidget(TopPanel);
    // Each of the five slots takes 29 + 2 = 31 pixels, so the group is 155 wide and slot 3 starts
    // at x = 93. The height of 53 leaves room for the position label, which covers y = 33 to 51.
    ButtonGroup->setFixedSize(5 * (SmallButton + 2), SmallButton + 24);
    using enum PlayerPictures::TButtonFace;
    const auto add = [this](PlayerPictures::TButtonFace face, const QString& hint, int slot) {
        auto* button = new TImageButtonPanel(ButtonGroup);
        button->setGeometry(slot * (SmallButton + 2), 2, SmallButton, SmallButton);
        button->SetPicture(PlayerPictures::ButtonFace(face, Qt::black, SmallButton));
        button->setToolTip(hint);
        return button;
    };
    btnPlay2 = add(Play, QStringLiteral("Play"), 0);
    btnFirst2 = add(First, QStringLiteral("First"), 1);
    btnPrior2 = add(Prior, QStringLiteral("Previous"), 2);
    btnNext2 = add(Next, QStringLiteral("Next"), 3);
    btnLast2 = add(Last, QStringLiteral("Last"), 4);
    lbPosition = new QLabel(QStringLiteral("1/1"), ButtonGroup);
    lbPosition->setObjectName(QStringLiteral("lbPosition"));
    lbPosition->setAlignment(Qt::AlignCenter);
    lbPosition->setGeometry(0, SmallButton + 4, ButtonGroup->width(), 18);
    connect(btnPlay2, &TButtonPanel::Clicked, this, [this] { FController.Play(); });
    connect(btnFirst2, &TButtonPanel::Clicked, this, [this] { FController.ShowFirst(); });
    connect(btnPrior2, &TButtonPanel::Clicked, this, [this] { FController.ShowPrior(); });
    connect(btnNext2, &TButtonPanel::Clicked, this, [this] { FController.ShowNext(); });
    connect(btnLast2, &TButtonPanel::Clicked, this, [this] { FController.ShowLast(); });
}

// No layout manages the group, so it has to be moved again whenever the panel may have changed its
// width; resizeEvent, showEvent and eventFilter do that. In a panel 749 wide the group lands at
// 374 - 77 = 297.
void TFSlideShow::CentreButtonGroup() {
    ButtonGroup->move(TopPanel->width() / 2 - ButtonGroup->width() / 2, 2);
}

void TFSlideShow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    CentreButtonGroup();
}

// The order counts. FEmbedWindow is stored first because the view methods check it to leave out
// the menu, the navigation bar and full screen. Screensaver mode is set before ApplyBackground,
// which then picks black instead of the chosen colour.
void TFSlideShow::Start(const TPlayerArguments& arguments) {
    FEmbedWindow = arguments.Window;
    // Found by the screensaver, which then starts no second player.
    FPresence = std::make_unique<TWindowPresence>(QStringLiteral("TFSlideShow"));
    if (arguments.ScreensaverMode) {
        FController.SetScreensaverMode(true);
        ShowCursor(false);
    }
    if (arguments.Container.isEmpty()) {
        RegisterSlideshowFileType(FSetup.PlayerFolder, QFileInfo(FSetup.ProgramPath).fileName());
    } else {
        actSaveAsScreensaver->setEnabled(true);
        try {
            // Made absolute because the path is kept: actSaveAsScreensaverExecute can store it for
            // a later start, which may run from a different working folder.
            OpenSlideshow(QFileInfo(arguments.Container).absoluteFilePath());
        } catch (const EInOutError& error) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Slydra"), error.Message(),
                            QMessageBox::Ok, this);
            RunModal(box);
            return;
        }
        Timer1->start();
    }
    ApplyBackground();
    if (FEmbedWindow != 0) {
        setAttribute(Qt::WA_NativeWindow);
        // Called for its side effect: it creates the native window. Before that, windowHandle()
        // would return null and could not be dereferenced in the next line.
        winId();
        if (const auto size = TForeignWindow::Embed(*windowHandle(), FEmbedWindow)) {
            menuBar()->hide();
            statusBar()->hide();
            TopPanel->hide();
            resize(*size);
            show();
        }
    }
}

void TFSlideShow::LoadSettings() {
    FController.SetDisplayTime(FSettings.DisplayTime());
    FBackgroundIndex = FSettings.BackgroundIndex();
    QPalette colours = PictureListScroller1 ? PictureListScroller1->palette() : palette();
    const QColor frame =
        FSettings.FrameColor().value_or(QApplication::palette().color(QPalette::Button));
    // The scroller fills its own background, and Qt paints that fill with the Window colour, so
    // this role carries the frame colour.
    colours.setColor(QPalette::Window, frame);
    if (PictureListScroller1)
        PictureListScroller1->setPalette(colours);
    SetBrowseFolder(FSettings.DestinationPath());
}

void TFSlideShow::SetBrowseFolder(const QString& folder) {
    FBrowseFolder = WithSlash(folder.isEmpty() ? FSetup.PlayerFolder : folder);
}

void TFSlideShow::ApplyBackground() {
    PictureListScroller1->SetPictureBackground(
        FController.ScreensaverMode() ? QColor(Qt::black)
                                      : TPlayerSettings::BackgroundColor(FBackgroundIndex));
}

// An empty path closes the slideshow and reads no file. Any other path can end in an EInOutError,
// which Start and actOpenExecute catch.
void TFSlideShow::OpenSlideshow(const QString& path) {
    FSlideshowFile = path;
    if (!path.isEmpty()) {
        lbFilename->setText(QStringLiteral("Filename") + QStringLiteral(": ") + path);
        LoadSlideshow();
    } else {
        lbFilename->setText(QStringLiteral("Filename") + QStringLiteral(": ") +
                            QStringLiteral("(No file selected)"));
        // The scroller must forget the list before reset destroys it, as it would otherwise be
        // left with a dangling pointer.
        PictureListScroller1->SetPictureList(nullptr);
        FPictureList.reset();
        FController.SetSlideshowOpen(false);
    }
}

void TFSlideShow::LoadSlideshow() {
    // Detached first for the same reason: the assignment below destroys the old list.
    PictureListScroller1->SetPictureList(nullptr);
    FPictureList = std::make_unique<TSoundPictureList>();
    FPictureList->SetFileName(FSlideshowFile);
    // Reported as closed while the scroller changes over, and as open only after picture 0 has
    // been selected. An exception from the lines between leaves the controller with a closed
    // slideshow.
    FController.SetSlideshowOpen(false);
    PictureListScroller1->SetPictureList(FPictureList.get());
    PictureListScroller1->Refresh();
    PictureListScroller1->SetImageIndex(0);
    FController.SetSlideshowOpen(true);
    FController.UpdatePosition();
}

void TFSlideShow::actOpenExecute() {
    TFSelectDirDialog dialog(TFSelectDirDialog::spBrowse, this);
    dialog.SetPrompt(QStringLiteral("Select a slideshow"));
    dialog.SetMask(QStringLiteral("*.QXV"));
    dialog.SetMultiSelect(false);
    dialog.SetFileMode(true);
    if (!dialog.Execute(FBrowseFolder))
        return;
    const QString choice = dialog.FilePath();
    if (choice.isEmpty())
        return;
    setWindowTitle(QStringLiteral("Slydra - ") + QFileInfo(choice).fileName());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PictureListScroller1->ClearImage();
    // OpenSlideshow overwrites FSlideshowFile before it loads anything, so the old name has to be
    // saved here for the way back after a failure.
    const QString previous = FSlideshowFile;
    try {
        OpenSlideshow(choice);
        // Reached only when the slideshow has opened, so a file that fails does not change the
        // remembered folder.
        SetBrowseFolder(QFileInfo(choice).absolutePath());
        WriteBrowseFolder();
        ShowStatus(QString());
    } catch (const EInOutError&) {
        PictureListScroller1->ClearImage();
        // Qt keeps override cursors on a stack. The wait cursor comes off for the message and goes
        // back on for the reopening, so that the restore at the end of the method has exactly one
        // cursor to remove.
        QApplication::restoreOverrideCursor();
        TMessageDialog::ShowError(QStringLiteral("This slideshow can not be opened"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            OpenSlideshow(previous);
        } catch (const EInOutError&) {
            // The previous slideshow may have become unreadable as well; the player then goes on
            // with none open.
            OpenSlideshow(QString());
        }
    }
    QApplication::restoreOverrideCursor();
}

void TFSlideShow::WriteBrowseFolder() {
    try {
        FSettings.SetDestinationPath(FBrowseFolder);
    } catch (const EIniFileException&) {
        // The player's own settings are a convenience; a read-only disk must not stop it.
    }
}

void TFSlideShow::actOptionsExecute() {
    TOptionsDialog dialog(FSettings, this);
    dialog.SetSelectedColor(FBackgroundIndex);
    if (!dialog.Execute())
        return;
    LoadSettings();
    const QColor colour = TPlayerSettings::BackgroundColor(dialog.SelectedColor());
    QPalette colours = PictureListScroller1->palette();
    colours.setColor(QPalette::Window, colour);
    PictureListScroller1->setPalette(colours);
    PictureListScroller1->SetPictureBackground(colour);
}

void TFSlideShow::actSaveAsScreensaverExecute() {
    if (!TMessageDialog::AskYesNo(QStringLiteral("Activate this slideshow as screensaver?")))
        return;
    try {
        // If the slideshow can't be stored, the exception skips the next call and the system's
        // screensaver setting stays as it was.
        TVelmoraxIni().SetSlideshow(FSetup.ProgramPath, FSlideshowFile);
        SetSystemScreensaver(TVelmoraxIni::ScreensaverProgram());
    } catch (const EIniFileException& error) {
        TMessageDialog::ShowError(error.Message());
    }
}

void TFSlideShow::closeEvent(QCloseEvent* event) {
    // The timers stop first, so that no tick can move the show on or take the inhibitor again
    // while the window closes. After that the things that reach beyond this window are given back:
    // the screensaver inhibitor and the application's cursor.
    tmrDia->stop();
    Timer1->stop();
    Timer2->stop();
    WriteBrowseFolder();
    FNavigationBar->hide();
    FInhibitor->Release();
    ShowCursor(true);
    QMainWindow::closeEvent(event);
    // Inside another program's window we are no top-level window whose closing ends the
    // program by itself.
    if (FEmbedWindow != 0)
        QCoreApplication::quit();
}

void TFSlideShow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    CentreButtonGroup();
    // A screensaver show starts 100 ms after the window is activated; one inside another
    // program's window, or on a desktop without a window manager, is never activated, so
    // being shown starts it as well.
    if (FController.ScreensaverMode() && !FPlayStarted)
        Timer2->start();
}

void TFSlideShow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Works together with showEvent, and both may fire for one start. Starting Timer2 again only
    // restarts its 100 ms, and FPlayStarted keeps a later activation from starting the show a
    // second time.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        FController.ScreensaverMode() && !FPlayStarted)
        Timer2->start();
}

bool TFSlideShow::eventFilter(QObject* watched, QEvent* event) {
    // The top panel is laid out again when it comes back after a show.
    if (watched == TopPanel && event->type() == QEvent::Resize)
        CentreButtonGroup();
    // The window sees keys before its controls, but not those of a dialog it shows.
    if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget() != nullptr)
        return QMainWindow::eventFilter(watched, event);
    // The filter sees the events of all objects in the application. Qt delivers a key press to the
    // native QWindow before the focused widget, so without this test one press would be handled
    // twice.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget->window() != this && widget->window() != FNavigationBar))
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    bool used = FController.KeyDown(key->key());
    // A letter is reported twice, by key code and as a character, while an arrow key has no text
    // and is reported only by code. CharacterTyped has to stay on the left of the ||, or it would
    // not be called when KeyDown has already used the key.
    if (!key->text().isEmpty() && key->text().at(0).isPrint())
        used = FController.CharacterTyped() || used;
    // Returning true ends the event here, so a key the controller has used does not also work the
    // control that has the focus.
    return used || QMainWindow::eventFilter(watched, event);
}

void TFSlideShow::tmrDiaTimer() {
    FController.Tick();
}

void TFSlideShow::Timer1Timer() {
    Timer1->stop();
    FController.ShowFirst();
}

void TFSlideShow::Timer2Timer() {
    Timer2->stop();
    if (FPlayStarted)
        return;
    // Set before the show starts, because StartPlay can change the window's state and so bring on
    // showEvent or changeEvent, which would start Timer2 again.
    FPlayStarted = true;
    FController.StartPlay();
}

void TFSlideShow::PictureFailed(const QString& name, const QString& reason) {
    // Both values go into one arg call, which fills the places in a single pass. With two chained
    // calls, a "%2" inside a file name would be taken for a placeholder.
    ShowStatus(QStringLiteral("Skipped %1: %2").arg(name, reason));
}

void TFSlideShow::SoundFailed(const QString& name, const QString& reason) {
    ShowStatus(QStringLiteral("No sound for %1: %2").arg(name, reason));
}

void TFSlideShow::ShowStatus(const QString& text) {
    lbStatus->setText(text);
}

QString TFSlideShow::StatusText() const {
    return lbStatus->text();
}

bool TFSlideShow::ScreenSaverInhibited() const {
    return FInhibitor->Held();
}

// TSlideshowView

int TFSlideShow::ImageIndex() const {
    return PictureListScroller1->ImageIndex();
}

int TFSlideShow::PictureCount() const {
    try {
        return PictureListScroller1->PictureCount();
    } catch (const EInOutError&) {
        return 0; // the container went away while it was open
    }
}

void TFSlideShow::SelectPicture(int index) {
    // The error ends here as a status text, since this can run from a timer or a key event and Qt
    // does not support exceptions that pass through its event loop.
    try {
        PictureListScroller1->SetImageIndex(index);
    } catch (const EInOutError& error) {
        // The index of a container changed or damaged since it was opened.
        PictureListScroller1->ClearImage();
        ShowStatus(error.Message());
    }
}

void TFSlideShow::ClearPicture() {
    PictureListScroller1->ClearImage();
}

void TFSlideShow::ShowNavigationBar(bool show) {
    // Inside another program's window the bar stays hidden, even when the controller asks for it.
    if (!show || FEmbedWindow != 0) {
        FNavigationBar->hide();
        return;
    }
    // Only the first show places the bar; later ones leave it where it is.
    if (!FNavigationBarPlaced) {
        FNavigationBarPlaced = true;
        const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
        FNavigationBar->Place(screen->geometry());
    }
    FNavigationBar->show();
    FNavigationBar->raise();
}

void TFSlideShow::ShowCursor(bool show) {
    // Override cursors are stacked, so two hides would need two restores. Dropping calls that
    // change nothing keeps at most one blank cursor on the stack, and a ShowCursor(true) with the
    // cursor already visible can't take off the wait cursor that actOpenExecute has set.
    if (show == !FCursorHidden)
        return;
    FCursorHidden = !show;
    if (show)
        QApplication::restoreOverrideCursor();
    else
        QApplication::setOverrideCursor(Qt::BlankCursor);
}

void TFSlideShow::PlaySound() {
    if (FPictureList)
        FPictureList->PlaySound();
}

bool TFSlideShow::IsSoundPlaying() const {
    return FPictureList && FPictureList->IsSoundPlaying();
}

void TFSlideShow::StopSound() {
    if (FPictureList)
        FPictureList->StopSound();
}

QPoint TFSlideShow::CursorPosition() const {
    return QCursor::pos();
}

void TFSlideShow::CloseWindow() {
    // Not from inside the tick or the key handler that asked for it.
    QTimer::singleShot(0, this, &QWidget::close);
}

void TFSlideShow::ApplyFullScreen(bool fullScreen) {
    // StateChanged calls this each time it runs. Without this test, a window the user has resized
    // would be maximized again at the next change of state.
    if (fullScreen == FFullScreenShown)
        return;
    FFullScreenShown = fullScreen;
    PictureListScroller1->setFrameStyle(fullScreen ? QFrame::NoFrame
                                                   : (QFrame::Panel | QFrame::Sunken));
    statusBar()->setVisible(!fullScreen && FEmbedWindow == 0);
    // An embedded window keeps the size it got in Start. A hidden one must not get further either,
    // because showFullScreen and showMaximized would both make it visible.
    if (FEmbedWindow != 0 || !isVisible())
        return;
    if (fullScreen) {
        // Sized first: without a window manager nothing else would size it to the screen,
        // and a resize after would take back the full-screen state.
        if (const QScreen* screen = this->screen())
            setGeometry(screen->geometry());
        showFullScreen();
    } else {
        showMaximized();
    }
}

// Sets the controls from the controller's current state instead of toggling them, so a repeated
// call gives the same result.
void TFSlideShow::StateChanged() {
    if (!tmrDia)
        return; // still being built
    const TSlideshowController& c = FController;
    // The name alone is not enough: FSlideshowFile is set before the load, while LoadSlideshow
    // reports the slideshow as open at its end.
    const bool open = !FSlideshowFile.isEmpty() && c.SlideshowOpen();
    Enable(btnPlay2, open);
    Enable(btnFirst2, c.BackEnabled());
    Enable(btnPrior2, c.BackEnabled());
    Enable(btnNext2, c.ForwardEnabled());
    Enable(btnLast2, c.ForwardEnabled());
    TNavigationBar* bar = FNavigationBar;
    Enable(bar->btnPlay, !c.Playing());
    Enable(bar->btnPause, c.PauseEnabled());
    Enable(bar->BtnStop, c.StopEnabled());
    Enable(bar->BtnFirst, c.BackEnabled());
    Enable(bar->btnPrior, c.BackEnabled());
    Enable(bar->BtnNext, c.ForwardEnabled());
    Enable(bar->BtnLast, c.ForwardEnabled());
    // The maximum goes first because QProgressBar ignores a value outside its range. Going from a
    // maximum of 10 to one of 25, a position of 20 would be lost if it were set before.
    bar->ProgressBar1->setMaximum(c.ProgressMaximum());
    bar->ProgressBar1->setValue(c.ProgressPosition());
    actPlay->setEnabled(!FSlideshowFile.isEmpty());
    if (!FSlideshowFile.isEmpty())
        actSaveAsScreensaver->setEnabled(true);
    // The menu entries copy the buttons, so these lines have to stay below the Enable calls.
    actFirst->setEnabled(btnFirst2->isEnabled());
    actPrior->setEnabled(btnPrior2->isEnabled());
    actNext->setEnabled(btnNext2->isEnabled());
    actLast->setEnabled(btnLast2->isEnabled());
    // An empty text leaves the last position on the label.
    if (!c.PositionText().isEmpty())
        lbPosition->setText(c.PositionText());
    const bool chrome = !c.Playing() && FEmbedWindow == 0;
    TopPanel->setVisible(chrome);
    menuBar()->setVisible(chrome);
    Panel5->setVisible(c.SidePanelsVisible() && FEmbedWindow == 0);
    Panel2->setVisible(c.SidePanelsVisible() && FEmbedWindow == 0);
    ApplyFullScreen(c.FullScreen());
    // Started only when idle, because start() on a running QTimer begins the interval anew.
    // Frequent calls of this method could otherwise put off the tick again and again.
    if (c.TickRunning() && !tmrDia->isActive())
        tmrDia->start();
    else if (!c.TickRunning())
        tmrDia->stop();
    // Held only while a full-screen show is really moving: pausing, stopping or leaving full
    // screen releases it. In screensaver mode it is not taken, since the player is then the
    // screensaver itself.
    if (c.Playing() && !c.Paused() && c.FullScreen() && !c.ScreensaverMode())
        FInhibitor->Inhibit(QStringLiteral("Playing a slideshow"));
    else
        FInhibitor->Release();
}
