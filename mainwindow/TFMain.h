#pragma once

#include "TReopenList.h"
#include "TTabFormKind.h"

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QTabWidget;
class QTimer;
class QToolButton;
class TFormTabSheet;
class TFormMenuItem;
class TMainActions;
class TReopenMenuItem;
class TWallpaperActions;
class TMediaActions;

// The main window: one tab per open photo, the Window menu, the reopen list, the start-up
// tip and the routing of every action to the active tab's window.
class TFMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TFMain(QWidget* parent = nullptr);
    ~TFMain() override;

    QWidget* ActiveForm() const;
    TTabFormKind ActiveFormKind() const;
    static TTabFormKind FormKind(const QWidget* form);

    // "Open photo...": choose photos, then OpenPhotoList.
    void OpenPhotos();
    // The flow after the choice: more than 20 asks, progress with Cancel.
    void OpenPhotoList(const QStringList& paths);
    // The album window's hook; always false (the album window stays open).
    bool DoOpenPhoto(const QString& photoListText);

    bool AddFormTab(QWidget* form, const QString& path);
    // Sets the window's caption callback and docks it; false when it was discarded.
    bool DockPhotoWindow(class TFPhotoWindow* window, const QString& path);
    void ShowFormTab(QWidget* form);
    bool CloseFormTab(QWidget* form);
    void RemoveFormTab(QWidget* form);
    // True when every tab closed.
    bool CloseAll();
    QWidget* FindFormByPath(const QString& path) const;
    void FormCaptionChanged(QWidget* form);
    void SetTabPath(TFormTabSheet* tab, const QString& path);
    void SetTabTitle(TFormTabSheet* tab, const QString& text);

    void AddToReopenList(const QString& path);
    void LoadReopenList();
    void SaveReopenList();
    void BuildReopenMenu();
    void ReopenEntryClick(TReopenMenuItem* entry);
    const TReopenList& ReopenList() const { return FReopenList; }

    void ShowStartupTip();
    bool ShowTip() const { return FShowTip; }
    bool TipShown() const { return FTipShown; }

    // Slot 0 -> panel 1, 1 -> panel 2, 2 -> panel 2 and the clear timer, 3 -> panel 3.
    void SetStatusText(int slot, const QString& text);
    QString StatusPanelText(int panel) const;
    QTimer* ActionTimer() const { return tmrAction; }

    // The enabling pass; runs after every operation and on idle.
    void UpdateActions();

    TMainActions* Actions() const { return FActions; }
    TWallpaperActions* Wallpapers() const { return FWallpapers; }
    TMediaActions* Media() const { return FMedia; }
    QTabWidget* PageControl() const { return PageControl1; }
    TFormTabSheet* Tab(int index) const;
    TFormTabSheet* TabOfForm(const QWidget* form) const;
    int TabCount() const;
    QToolButton* CloseButton() const { return btnClose; }
    QList<TFormMenuItem*> WindowMenuItems() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void actOpenExecute();
    void actCloseExecute();
    void actCloseAllExecute();
    void actHelpExecute();
    void actAddTalkBalloonExecute();
    void actAddThinkBalloonExecute();
    void actAddScreemBalloonExecute();
    void actAddTextBalloonExecute();
    void actDeleteObjectExecute();
    void actSendToBackExecute();
    void actBringToFrontExecute();
    void pmTextbaloonPopup();
    void miExitClick();
    void miAboutClick();
    void miHomePageClick();
    void btnZedudaHelpClick();
    void PageControl1Change(int index);
    void tmrActionTimer();
    void FormActivate();

private:
    void FormCreate();
    // The active tab's photo window, nullptr for any other kind.
    class TFPhotoWindow* ActivePhotoWindow() const;
    void AddBalloon(int type);
    void CreateStatusBar();
    void ConnectActions();
    void PlaceCloseButton(TFormTabSheet* tab);
    TMainActions* FActions;
    QTabWidget* PageControl1;
    QToolButton* btnClose;
    QLabel* FStatusPanels[4];
    QTimer* tmrAction;
    QTimer* tmrIdle;
    TReopenList FReopenList;
    bool FShowTip = true;
    bool FTipShown = false;
    bool FActivatedOnce = false;
    bool FClosingAll = false;
    bool FChangingTabs = false;
    TWallpaperActions* FWallpapers;
    TMediaActions* FMedia;
};
