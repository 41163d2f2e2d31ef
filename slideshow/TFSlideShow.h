/*
 * Binds a Qt main window to the slideshow logic: the window holds the TSlideshowController by
 * value and implements the TSlideshowView interface itself. Callers enter through public
 * operations such as Start and OpenSlideshow, Qt through the protected event handlers, and users
 * of the view interface through the private overrides. Because the inheritance is private, outside
 * code cannot convert the window to a TSlideshowView; the window's own code has to hand that
 * interface out.
 */
#pragma once

#include "TPlayerArguments.h"
#include "TPlayerSettings.h"
#include "TPlayerSetup.h"
#include "TSlideshowController.h"
#include "TSlideshowView.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class TImageButtonPanel;
class TNavigationBar;
class TPictureListScroller;
class TScreenSaverInhibitor;
class TSoundPictureList;
class TWindowPresence;

// Slydra's main window: plays one slideshow container at a time, steps through it in the
// window and plays it full screen with a floating navigation bar; as a screensaver (second
// argument "S") black, without cursor, endless, ended by a key or a mouse movement.
class TFSlideShow : public QMainWindow, private TSlideshowView {
    Q_OBJECT

public:
    explicit TFSlideShow(const TPlayerSetup& setup, TSlideshowController::TClock clock = {},
                         QWidget* parent = nullptr);
    // Must be defined where the types held by the unique_ptr members are complete. They are merely
    // declared in this header, and deleting an incomplete type through unique_ptr does not
    // compile.
    ~TFSlideShow() override;

    // The command line: opens its container, or registers the file type when there is none.
    // Call once, before the window is shown.
    void Start(const TPlayerArguments& arguments);

    const QString& SlideshowFile() const { return FSlideshowFile; }
    const QString& BrowseFolder() const { return FBrowseFolder; }
    int DisplayTime() const { return FController.DisplayTime(); }
    int BackgroundIndex() const { return FBackgroundIndex; }
    // Hands out the controller itself, not a copy, so a change made through it acts on this
    // window's show. It therefore cannot be called on a const window.
    TSlideshowController& Controller() { return FController; }
    TPictureListScroller* PictureArea() const { return PictureListScroller1; }
    TNavigationBar* NavigationBar() const { return FNavigationBar; }
    QLabel* PositionLabel() const { return lbPosition; }
    QString StatusText() const;
    bool ScreenSaverInhibited() const;
    QAction* OpenAction() const { return actOpen; }

    // Operations of the window.
    void LoadSettings();
    void SetBrowseFolder(const QString& folder);
    // Throws EInOutError when the container cannot be read.
    void OpenSlideshow(const QString& path);

public slots:
    void actOpenExecute();
    void actOptionsExecute();
    void actSaveAsScreensaverExecute();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void tmrDiaTimer();
    void Timer1Timer();
    void Timer2Timer();
    void PictureFailed(const QString& name, const QString& reason);
    void SoundFailed(const QString& name, const QString& reason);

private:
    // TSlideshowView
    int ImageIndex() const override;
    int PictureCount() const override;
    void SelectPicture(int index) override;
    void ClearPicture() override;
    void ShowNavigationBar(bool show) override;
    void ShowCursor(bool show) override;
    void PlaySound() override;
    bool IsSoundPlaying() const override;
    void StopSound() override;
    QPoint CursorPosition() const override;
    void CloseWindow() override;
    void StateChanged() override;

    void CreateMenus();
    void CreateTopPanel();
    void LoadSlideshow();
    void ApplyFullScreen(bool fullScreen);
    void ApplyBackground();
    void CentreButtonGroup();
    void ShowStatus(const QString& text);
    void WriteBrowseFolder();

    // Members are constructed in the order of declaration, whatever an initialiser list says:
    // setup, settings, controller. Moving one changes what the later ones may use while they are
    // being built.
    TPlayerSetup FSetup;
    TPlayerSettings FSettings;
    TSlideshowController FController;
    QString FSlideshowFile;
    QString FBrowseFolder;
    int FBackgroundIndex = 0;
    bool FCursorHidden = false;
    bool FFullScreenShown = false;
    bool FNavigationBarPlaced = false;
    bool FPlayStarted = false;
    quint64 FEmbedWindow = 0;
    // These three are destroyed before the controller and the settings above. Child widgets live
    // longer, because the QWidget destructor deletes them after all these members are gone; a
    // child's destructor must not reach for the picture list.
    std::unique_ptr<TSoundPictureList> FPictureList;
    std::unique_ptr<TScreenSaverInhibitor> FInhibitor;
    std::unique_ptr<TWindowPresence> FPresence;

    // Null until assigned, so that a handler can test them. Qt can call overrides such as
    // changeEvent while the constructor body is still creating widgets, and an uninitialised
    // pointer could not be tested then.
    QMenu* mnuFile = nullptr;
    QMenu* mnuNavigate = nullptr;
    QMenu* mnuExtra = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* actOpen = nullptr;
    QAction* actPlay = nullptr;
    QAction* actExit = nullptr;
    QAction* actFirst = nullptr;
    QAction* actPrior = nullptr;
    QAction* actNext = nullptr;
    QAction* actLast = nullptr;
    QAction* actSaveAsScreensaver = nullptr;
    QAction* actOptions = nullptr;
    QWidget* TopPanel = nullptr;
    QWidget* ButtonGroup = nullptr;
    TImageButtonPanel* btnPlay2 = nullptr;
    TImageButtonPanel* btnFirst2 = nullptr;
    TImageButtonPanel* btnPrior2 = nullptr;
    TImageButtonPanel* btnNext2 = nullptr;
    TImageButtonPanel* btnLast2 = nullptr;
    QLabel* lbPosition = nullptr;
    QLabel* lbFilename = nullptr;
    QLabel* lbStatus = nullptr;
    QWidget* Panel5 = nullptr;
    QWidget* Panel2 = nullptr;
    TPictureListScroller* PictureListScroller1 = nullptr;
    TNavigationBar* FNavigationBar = nullptr;
    QTimer* tmrDia = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
};
