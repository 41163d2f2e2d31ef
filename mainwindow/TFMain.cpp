/*
 * Runs the main window: a tab control whose pages hold photo and album windows, the actions that
 * work on the active page, and the start and end of the program. A form comes in through
 * AddFormTab, is brought up by ShowFormTab and leaves through CloseFormTab and RemoveFormTab.
 * FChangingTabs is set while code switches pages, so that PageControl1Change stays out of it.
 * UpdateActions derives the enabled actions and status texts from the current state; operations
 * call it when they finish, and a timer repeats it.
 */
#include "TFMain.h"

#include "TAboutBox.h"
#include "TAlbumActions.h"
#include "TFormMenuItem.h"
#include "TFormTabSheet.h"
#include "TLegacyPhotoInfo.h"
#include "TMailCommands.h"
#include "TMainActions.h"
#include "TMediaActions.h"
#include "TMnemonics.h"
#include "TPhotoActions.h"
#include "TPhotoOpener.h"
#include "TPrintCommands.h"
#include "TReopenMenuItem.h"
#include "TShowTipDialog.h"
#include "TTabRules.h"
#include "TWallpaperActions.h"
#include "albums/TAlbumStore.h"
#include "albums/TFMapOverview.h"
#include "balloons/TImageBaloon.h"
#include "balloons/TTextBaloon.h"
#include "common/CommonForms.h"
#include "common/ModalRunner.h"
#include "common/PathRoutines.h"
#include "common/ProgramValues.h"
#include "common/TMessageDialog.h"
#include "common/TSettings.h"
#include "composer/TFCreateDesktop.h"
#include "composer/TFEditOptionsDialog.h"
#include "composer/TFImageEditor.h"
#include "composer/TFPhotoWindow.h"
#include "composer/TOptionsDialog.h"
#include "imagecard/TImageCard.h"
#include "imagecard/TThumbnailCache.h"
#include "imagecard/TThumbnailQueue.h"
#include "platform/EIniFileException.h"
#include "platform/TSystemPaths.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>

TFMain::TFMain(QWidget* parent)
    : QMainWindow(parent)
    , FActions(new TMainActions(this))
    , PageControl1(new QTabWidget(this))
    , btnClose(new QToolButton(this))
    , tmrAction(new QTimer(this))
    , tmrIdle(new QTimer(this))
    , FWallpapers(new TWallpaperActions(*this))
    , FMedia(new TMediaActions(*this)) {
    setObjectName(QStringLiteral("FMain"));
    resize(1000, 720);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    setCentralWidget(PageControl1);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFMain::PageControl1Change);

    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(QStringLiteral("X"));
    QFont bold = btnClose->font();
    bold.setBold(true);
    btnClose->setFont(bold);
    btnClose->setFixedSize(17, 15);
    btnClose->setToolTip(QStringLiteral("Close current photo"));
    // Stays hidden until PlaceCloseButton puts it on a page.
    btnClose->hide();
    connect(btnClose, &QToolButton::clicked, this, &TFMain::actCloseExecute);

    tmrAction->setSingleShot(true);
    // Each text for status slot 2 restarts the timer, so the panel is cleared one second after the
    // last of them.
    tmrAction->setInterval(1000);
    connect(tmrAction, &QTimer::timeout, this, &TFMain::tmrActionTimer);
    // Idle trigger of the enabling pass; every operation also runs it at once.
    tmrIdle->setInterval(250);
    connect(tmrIdle, &QTimer::timeout, this, &TFMain::UpdateActions);
    tmrIdle->start();

    // The panels have to exist before UpdateActions writes to them at the end of this constructor.
    // The idle timer started above cannot get there first, since it fires only from the event
    // loop.
    CreateStatusBar();
    ConnectActions();
    FormCreate();
    // FormCreate renames "New photo..."; the new caption needs its mnemonic.
    FActions->ApplyMnemonics();
    UpdateActions();
}

TFMain::~TFMain() {
    // Pages first: their windows must not call back into a half-destroyed main window.
    FChangingTabs = true;
    // removeTab makes another page current, and the flag set above keeps PageControl1Change from
    // opening that page's photo. It does not delete the page, so that is done by hand.
    while (PageControl1->count() > 0) {
        QWidget* page = PageControl1->widget(0);
        PageControl1->removeTab(0);
        delete page;
    }
}

void TFMain::CreateStatusBar() {
    const int widths[4] = {50, 100, 100, 50};
    for (int i = 0; i < 4; ++i) {
        FStatusPanels[i] = new QLabel(this);
        FStatusPanels[i]->setFixedWidth(widths[i]);
        statusBar()->addWidget(FStatusPanels[i]);
    }
    // Created hidden; nothing shows it.
    statusBar()->hide();
}

// Ties the actions to their handlers, largely through tables of action names and member functions.
// TPhotoActions and TAlbumActions are made for one call and then dropped, so they can keep nothing
// from one command to the next; FWallpapers and FMedia last and receive the signals themselves.
void TFMain::ConnectActions() {
    connect(FActions->Action(QStringLiteral("actOpen")), &QAction::triggered, this,
            &TFMain::actOpenExecute);
    connect(FActions->Action(QStringLiteral("actClose")), &QAction::triggered, this,
            &TFMain::actCloseExecute);
    connect(FActions->Action(QStringLiteral("actCloseAll")), &QAction::triggered, this,
            &TFMain::actCloseAllExecute);
    connect(FActions->Action(QStringLiteral("actHelp")), &QAction::triggered, this,
            &TFMain::actHelpExecute);
    connect(FActions->Action(QStringLiteral("actSendSlideshow")), &QAction::triggered, this,
            [this] { TMailCommands::SendSlideshow(this); });
    connect(FActions->Action(QStringLiteral("actSendPhoto")), &QAction::triggered, this,
            [this] { TMailCommands::SendPhotos(this); });
    connect(FActions->Action(QStringLiteral("actContactSheet")), &QAction::triggered, this,
            [this] { TPrintCommands::ContactSheet(this); });
    connect(FActions->Action(QStringLiteral("actSendCurrentPicture")), &QAction::triggered, this,
            [this] {
                // The cast gives null when the active tab holds no photo window, and the command
                // then does nothing.
                if (auto* window = qobject_cast<TFPhotoWindow*>(ActiveForm()))
                    TMailCommands::SendPicture(*window);
            });
    connect(FActions->Action(QStringLiteral("actPrint")), &QAction::triggered, this, [this] {
        if (auto* window = qobject_cast<TFPhotoWindow*>(ActiveForm()))
            TPrintCommands::PrintPhoto(*window);
    });
    const std::pair<const char*, void (TFMain::*)()> objectActions[] = {
        {"actAddTalkBalloon", &TFMain::actAddTalkBalloonExecute},
        {"actAddThinkBalloon", &TFMain::actAddThinkBalloonExecute},
        {"actAddScreemBalloon", &TFMain::actAddScreemBalloonExecute},
        {"actAddTextBalloon", &TFMain::actAddTextBalloonExecute},
        {"actDeleteObject", &TFMain::actDeleteObjectExecute},
        {"actSendToBack", &TFMain::actSendToBackExecute},
        {"actBringToFront", &TFMain::actBringToFrontExecute},
    };
    // triggered also carries a checked flag; Qt drops it for handlers that take no argument.
    for (const auto& [name, handler] : objectActions)
        connect(FActions->Action(QLatin1String(name)), &QAction::triggered, this, handler);
    const std::pair<const char*, void (TPhotoActions::*)()> photoActions[] = {
        {"actSave", &TPhotoActions::Save},
        {"actSaveAs", &TPhotoActions::SaveAs},
        {"actRotate", &TPhotoActions::Rotate},
        {"actBlackWhite", &TPhotoActions::BlackWhite},
        {"actBackGroundColor", &TPhotoActions::BackgroundColor},
        {"actAddPicture", &TPhotoActions::AddPicture},
        {"actImportPhotos", &TPhotoActions::ImportPhotos},
        {"actPreviewPhoto", &TPhotoActions::Preview},
    };
    // The capture copies handler under its own name, because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [name, handler] : photoActions)
        connect(FActions->Action(QLatin1String(name)), &QAction::triggered, this,
                [this, handler = handler] { (TPhotoActions(*this).*handler)(); });
    const std::pair<QAction*, void (TPhotoActions::*)()> pictureEntries[] = {
        {FActions->miPictureRotate, &TPhotoActions::PictureRotate},
        {FActions->miPictureScale, &TPhotoActions::PictureScale},
        {FActions->miPictureTransparent, &TPhotoActions::PictureTransparent},
    };
    const std::pair<const char*, void (TAlbumActions::*)()> albumActions[] = {
        {"actAlbumMaintain", &TAlbumActions::ShowManagement},
        {"actAlbumNew", &TAlbumActions::New},
        {"actAlbumOpen", &TAlbumActions::Open},
        {"actAlbumDelete", &TAlbumActions::Delete},
        {"actAlbumRename", &TAlbumActions::Rename},
        {"actAlbumImport", &TAlbumActions::Import},
    };
    for (const auto& [name, handler] : albumActions)
        connect(FActions->Action(QLatin1String(name)), &QAction::triggered, this,
                [this, handler = handler] { (TAlbumActions(*this).*handler)(); });
    for (const auto& [entry, handler] : pictureEntries)
        connect(entry, &QAction::triggered, this,
                [this, handler = handler] { (TPhotoActions(*this).*handler)(); });
    // Undo and redo change the photo: the status and the enabled actions follow.
    connect(FActions->UndoGroup, &QUndoGroup::indexChanged, this, &TFMain::UpdateActions);
    // The balloon popup's own entries open the object properties dialog.
    connect(FActions->miBalloonText, &QAction::triggered, this,
            [] { TOptionsDialog::Global().EditText(); });
    connect(FActions->miBalloonFont, &QAction::triggered, this,
            [] { TOptionsDialog::Global().ChooseFont(); });
    connect(FActions->miBalloonColor, &QAction::triggered, this,
            [] { TOptionsDialog::Global().ChooseColor(); });
    connect(FActions->miBalloonLineColor, &QAction::triggered, this,
            [] { TOptionsDialog::Global().ChooseLineColor(); });
    connect(FActions->miBalloonTransparent, &QAction::triggered, this,
            [] { TOptionsDialog::Global().ToggleTransparent(); });
    // aboutToShow comes before the menu appears, so the check mark is brought up to date each time
    // it opens.
    connect(FActions->pmTextbaloon, &QMenu::aboutToShow, this, &TFMain::pmTextbaloonPopup);
    connect(FActions->miExit, &QAction::triggered, this, &TFMain::miExitClick);
    connect(FActions->miAbout, &QAction::triggered, this, &TFMain::miAboutClick);
    connect(FActions->miViewAlbum, &QAction::triggered, this,
            [this] { TAlbumActions(*this).ViewAlbum(); });
    connect(FActions->miHomePage, &QAction::triggered, this, &TFMain::miHomePageClick);
    connect(FActions->btnZedudaHelp, &QToolButton::clicked, this, &TFMain::btnZedudaHelpClick);
    const std::pair<const char*, void (TWallpaperActions::*)()> wallpaperActions[] = {
        {"actNewDesktop", &TWallpaperActions::NewZedudaWallpaper},
        {"actZedudaPhone", &TWallpaperActions::UploadWallpaper},
        {"actSaveAsBackground", &TWallpaperActions::ActivateBackground},
        {"actScalePhoto", &TWallpaperActions::ScalePhoto},
    };
    for (const auto& [name, handler] : wallpaperActions)
        connect(FActions->Action(QLatin1String(name)), &QAction::triggered, FWallpapers, handler);
    const std::pair<const char*, void (TMediaActions::*)()> mediaActions[] = {
        {"actViewSlideShow", &TMediaActions::ViewSlideshow},
        {"actNewSlideshow", &TMediaActions::CreateSlideshow},
        {"actNewScreensaver", &TMediaActions::CreateScreensaver},
    };
    for (const auto& [name, handler] : mediaActions)
        connect(FActions->Action(QLatin1String(name)), &QAction::triggered, FMedia, handler);
}

void TFMain::FormCreate() {
    TLegacyPhotoInfo::Move(TSystemPaths::ExecutableFolder());
    // Hidden for the whole run; the list is still kept and saved.
    FActions->miReopen->setVisible(false);
    FClosingAll = false;
    FActivatedOnce = false;
    LoadReopenList();
    QApplication::setApplicationName(QStringLiteral("Zeduda Kwinto"));
    const TSettings settings;
    FShowTip = settings.ShowTip();
    if (settings.ThumbnailCache())
        TClientImageCard::SharedThumbnailQueue().SetCache(TThumbnailCache::ForUser());
    FTipShown = false;
    FActions->Action(QStringLiteral("actNewDesktop"))
        ->setText(QStringLiteral("New mobile wallpaper..."));
    setWindowTitle(TTabRules::MainCaption());
}

QWidget* TFMain::ActiveForm() const {
    // Without tabs currentWidget is null, and the cast passes that on, so the answer is nullptr.
    const auto* tab = qobject_cast<TFormTabSheet*>(PageControl1->currentWidget());
    return tab ? tab->Form() : nullptr;
}

TTabFormKind TFMain::FormKind(const QWidget* form) {
    // The exact class decides, not inheritance.
    if (!form)
        return tfkNone;
    // Meta-objects are compared by address: a class derived from TFImageEditor would count as
    // tfkNone unless it got a test of its own here.
    if (form->metaObject() == &TFImageEditor::staticMetaObject)
        return tfkPhoto;
    if (form->metaObject() == &TFCreateDesktop::staticMetaObject)
        return tfkNewPhoto;
    if (form->metaObject() == &TFMapOverview::staticMetaObject)
        return tfkAlbum;
    return tfkNone;
}

TTabFormKind TFMain::ActiveFormKind() const {
    return FormKind(ActiveForm());
}

// An index out of range gives nullptr, as QTabWidget::widget does.
TFormTabSheet* TFMain::Tab(int index) const {
    return qobject_cast<TFormTabSheet*>(PageControl1->widget(index));
}

int TFMain::TabCount() const {
    return PageControl1->count();
}

// Compares pointers only and does not look into form.
TFormTabSheet* TFMain::TabOfForm(const QWidget* form) const {
    for (int i = 0; i < TabCount(); ++i)
        if (Tab(i)->Form() == form)
            return Tab(i);
    return nullptr;
}

QList<TFormMenuItem*> TFMain::WindowMenuItems() const {
    QList<TFormMenuItem*> items;
    for (QAction* action : FActions->mnuWindow->actions())
        if (auto* item = qobject_cast<TFormMenuItem*>(action))
            items << item;
    return items;
}

void TFMain::actOpenExecute() {
    OpenPhotos();
}

void TFMain::OpenPhotos() {
    TPhotoOpener(*this).OpenPhotos();
}

void TFMain::OpenPhotoList(const QStringList& paths) {
    TPhotoOpener(*this).OpenPhotoList(paths);
}

bool TFMain::DoOpenPhoto(const QString& photoListText) {
    return TPhotoOpener(*this).DoOpenPhoto(photoListText);
}

// Takes the window over: it ends up either in a tab or, when the answer is false, deleted by
// AddFormTab. Callers must not touch it after false.
bool TFMain::DockPhotoWindow(TFPhotoWindow* window, const QString& path) {
    window->SetOnCaptionChange([this](TFPhotoWindow* changed) { FormCaptionChanged(changed); });
    // A window that goes takes its history out of the group.
    FActions->UndoGroup->addStack(window->UndoStack());
    return AddFormTab(window, path);
}

// Takes ownership of form: on true it sits in a new tab, on false it has been deleted. The new tab
// becomes current, but its photo is not opened yet; ShowFormTab does that, so the caller has to
// call it next.
bool TFMain::AddFormTab(QWidget* form, const QString& path) {
    if (QWidget* existing = FindFormByPath(path)) {
        const int answer = TMessageDialog::Global().Execute(
            QString::fromLatin1(TTabRules::AlreadyOpenedText), TMessageDialog::mkQuestion,
            TMessageDialog::dbNone, TMessageDialog::mbYesNoCancel);
        switch (TTabRules::AlreadyOpenedChoice(answer)) {
        case TTabRules::aoShowExisting:
            ShowFormTab(existing);
            delete form;
            return false;
        case TTabRules::aoDiscard:
            delete form;
            return false;
        // Leaves the switch and goes on to give the same path a second tab.
        case TTabRules::aoOpenAgain:
            break;
        }
    }
    QMenu* popup = nullptr;
    switch (FormKind(form)) {
    case tfkPhoto:
        popup = FActions->PopupMenu1;
        break;
    case tfkNewPhoto:
        popup = FActions->PopupMenu2;
        break;
    case tfkAlbum:
        popup = FActions->pmAlbum;
        break;
    // Other forms get no popup, and with that no tool palette below.
    default:
        break;
    }
    if (popup) {
        form->setContextMenuPolicy(Qt::CustomContextMenu);
        // The signal gives the position in the form's coordinates, while QMenu::popup wants screen
        // coordinates.
        connect(form, &QWidget::customContextMenuRequested, popup,
                [form, popup](const QPoint& at) { popup->popup(form->mapToGlobal(at)); });
    }
    auto* tab = new TFormTabSheet(form);
    // Marks the photo as not yet opened; ShowFormTab tests this on the first show.
    tab->SetShown(false);
    // The tab is not in the control yet, so this only stores the path; the text comes with addTab
    // below.
    SetTabPath(tab, path);
    tab->SetImageIndex(1);
    // Both addTab and setCurrentIndex can emit currentChanged, which would run ShowFormTab before
    // the side panel and the Window menu entry exist.
    FChangingTabs = true;
    PageControl1->setCurrentIndex(
        PageControl1->addTab(tab, TMnemonics::Literal(TTabRules::TabCaption(path))));
    FChangingTabs = false;
    if (popup && FormKind(form) != tfkAlbum) {
        // The photo page's tool palette, bound to this window's actions.
        tab->SetSidePanel(new TFEditOptionsDialog(
            [this](const QString& name) { return FActions->Action(name); }, tab));
    }
    auto* item = new TFormMenuItem(form, TMnemonics::Literal(TTabRules::TabCaption(path)),
                                   FActions->mnuWindow);
    connect(item, &QAction::triggered, this, [this, item] {
        if (item->Form())
            ShowFormTab(item->Form());
    });
    FActions->mnuWindow->addAction(item);
    UpdateActions();
    return true;
}

QWidget* TFMain::FindFormByPath(const QString& path) const {
    // One entry per tab, in tab order, so the index found in the list is also the tab's index.
    QStringList paths;
    for (int i = 0; i < TabCount(); ++i)
        paths << Tab(i)->PhotoPath();
    const int index = TTabRules::FindByPath(paths, path);
    return index >= 0 ? Tab(index)->Form() : nullptr;
}

void TFMain::SetTabPath(TFormTabSheet* tab, const QString& path) {
    tab->SetPhotoPath(path);
    const int index = PageControl1->indexOf(tab);
    if (index >= 0)
        PageControl1->setTabText(index, TMnemonics::Literal(TTabRules::TabCaption(path)));
}

// Accepts a null tab. The main window's caption takes the new title up when ShowFormTab next runs
// for the tab.
void TFMain::SetTabTitle(TFormTabSheet* tab, const QString& text) {
    if (tab)
        tab->SetTitle(text);
}

// Brings the form's tab to the front and lines up the Window menu's check marks, the undo stack,
// the close button, the caption and the actions with it. A form without a tab is ignored.
void TFMain::ShowFormTab(QWidget* form) {
    TFormTabSheet* tab = TabOfForm(form);
    if (!tab)
        return;
    FChangingTabs = true;
    PageControl1->setCurrentWidget(tab);
    FChangingTabs = false;
    for (TFormMenuItem* item : WindowMenuItems())
        item->setChecked(item->Form() == form);
    // The photo is opened on the first show only. Opening it on each switch would load the file
    // again over the edits made in the window. New wallpapers and albums are merely marked as
    // shown.
    if (!tab->Shown()) {
        if (auto* editor = qobject_cast<TFImageEditor*>(form);
            editor && FormKind(form) == tfkPhoto) {
            editor->OpenPhoto(tab->PhotoPath());
            editor->ImageCard()->update();
        }
        tab->SetShown(true);
    }
    form->setVisible(true);
    // Undo follows the page: an album has no history, and with no active stack the group's undo
    // and redo are disabled.
    if (auto* photo = qobject_cast<TFPhotoWindow*>(form))
        FActions->UndoGroup->setActiveStack(photo->UndoStack());
    else
        FActions->UndoGroup->setActiveStack(nullptr);
    // The options dialog is shared by the pages, so it is closed on a switch and does not stay
    // open over another page.
    TOptionsDialog::HideGlobal();
    PlaceCloseButton(tab);
    setWindowTitle(TTabRules::MainCaption(tab->Title()));
    UpdateActions();
}

// One button serves the pages in turn. setParent hides a widget, so show has to follow it, and
// raise puts the button above the page's other children. It is 17 pixels wide, so width - 20
// leaves 3 pixels to the right edge.
void TFMain::PlaceCloseButton(TFormTabSheet* tab) {
    btnClose->setParent(tab);
    btnClose->move(tab->width() - 20, 2);
    btnClose->show();
    btnClose->raise();
}

void TFMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The "X" sits at the page's right edge, which moves with the window.
    if (auto* tab = qobject_cast<TFormTabSheet*>(btnClose->parentWidget());
        tab && btnClose->isVisible())
        QTimer::singleShot(0, tab, [this, tab] {
            // The delay lets the page reach its new width first. Meanwhile the button may have
            // moved to another tab, hence this test; a tab deleted by then cancels the call, as it
            // is the timer's context object.
            if (btnClose->parentWidget() == tab)
                btnClose->move(tab->width() - 20, 2);
        });
}

void TFMain::PageControl1Change(int index) {
    // Changes made by code are followed up by that code itself. The index is -1 once the last page
    // has gone.
    if (FChangingTabs || index < 0)
        return;
    if (TFormTabSheet* tab = Tab(index))
        ShowFormTab(tab->Form());
}

// Only the visible texts follow the window's caption. The path by which FindFormByPath knows the
// tab is set separately, by SetTabPath.
void TFMain::FormCaptionChanged(QWidget* form) {
    if (TFormTabSheet* tab = TabOfForm(form))
        PageControl1->setTabText(PageControl1->indexOf(tab),
                                 TMnemonics::Literal(form->windowTitle()));
    for (TFormMenuItem* item : WindowMenuItems())
        if (item->Form() == form) {
            item->setText(TMnemonics::Literal(form->windowTitle()));
            break;
        }
}

// Returns whether the tab has gone. An album is removed without a question; a photo window decides
// through RequestClose and may refuse, in which case it is made visible again and keeps its tab.
bool TFMain::CloseFormTab(QWidget* form) {
    TFormTabSheet* tab = TabOfForm(form);
    if (!tab)
        return false;
    // The page comes to the front without ShowFormTab, which would open a photo that was never
    // shown just to close it again.
    FChangingTabs = true;
    PageControl1->setCurrentWidget(tab);
    FChangingTabs = false;
    if (FormKind(form) == tfkAlbum) {
        RemoveFormTab(form);
        UpdateActions();
        return true;
    }
    auto* window = qobject_cast<TFPhotoWindow*>(form);
    if (!window)
        return false;
    // An unmodified photo vanishes at once, while a modified one stays in view as RequestClose
    // decides about it.
    if (FormKind(form) == tfkPhoto && !window->IsModified())
        window->hide();
    const bool closed = window->RequestClose();
    if (closed)
        RemoveFormTab(form);
    else
        window->setVisible(true);
    UpdateActions();
    return closed;
}

void TFMain::RemoveFormTab(QWidget* form) {
    // The button may be a child of this page and would be deleted along with it, so it returns to
    // the main window first.
    btnClose->hide();
    btnClose->setParent(this);
    TFormTabSheet* tab = TabOfForm(form);
    if (!tab)
        return;
    // Has to come before the tab is deleted, since the path is read from it. Album tabs are not
    // listed.
    if (FormKind(form) == tfkPhoto || FormKind(form) == tfkNewPhoto)
        AddToReopenList(tab->PhotoPath());
    const int index = PageControl1->indexOf(tab);
    // Removing a page moves the current index: no neighbour may load its photo for that.
    FChangingTabs = true;
    PageControl1->removeTab(index);
    FChangingTabs = false;
    // The menu entry refers to the form, so it leaves the menu before the tab is deleted.
    for (TFormMenuItem* item : WindowMenuItems())
        if (item->Form() == form) {
            FActions->mnuWindow->removeAction(item);
            item->deleteLater();
        }
    delete tab;
    // While CloseAll runs, showing a neighbour would open a photo that is about to be closed too.
    if (!FClosingAll) {
        // index is the place of the removed page, while TabCount already leaves that page out. A
        // negative answer means there is no page to show.
        const int next = TTabRules::IndexAfterRemoval(index, TabCount());
        if (next >= 0)
            ShowFormTab(Tab(next)->Form());
    }
    UpdateActions();
}

// Goes from the last tab to the first, so that a removal does not shift the indices still to come.
// The first refusal stops it, and tabs closed before that stay closed: with three tabs and a
// refusal by the middle one, the third is gone, two remain and the answer is false.
bool TFMain::CloseAll() {
    FClosingAll = true;
    for (int i = TabCount() - 1; i >= 0; --i)
        if (!CloseFormTab(Tab(i)->Form()))
            break;
    FClosingAll = false;
    return TabCount() == 0;
}

void TFMain::actCloseExecute() {
    if (QWidget* form = ActiveForm())
        CloseFormTab(form);
}

void TFMain::actCloseAllExecute() {
    CloseAll();
}

void TFMain::actHelpExecute() {
    const TTabFormKind kind = ActiveFormKind();
    // An empty topic opens the help at its contents.
    ShowHelp(kind == tfkPhoto || kind == tfkNewPhoto ? QStringLiteral("14") : QString());
}

void TFMain::btnZedudaHelpClick() {
    ShowHelp(QStringLiteral("17"));
}

void TFMain::miExitClick() {
    close();
}

void TFMain::miAboutClick() {
    TAboutBox box(this);
    RunModal(box);
}

void TFMain::miHomePageClick() {
    OpenWebAddress(QString::fromLatin1(TAboutBox::HomePage));
}

void TFMain::AddToReopenList(const QString& path) {
    if (FReopenList.Add(path))
        BuildReopenMenu();
}

void TFMain::LoadReopenList() {
    FReopenList.Load(TSettings());
    BuildReopenMenu();
}

void TFMain::SaveReopenList() {
    FReopenList.Save(TSettings());
}

// Discards the entries and builds them anew from FReopenList, so it has to be called after each
// change to the list. With an empty list the submenu is disabled.
void TFMain::BuildReopenMenu() {
    // Entries go later: this may run from one of their own click handlers.
    for (QAction* action : FActions->mnuReopen->actions()) {
        FActions->mnuReopen->removeAction(action);
        action->deleteLater();
    }
    const TAlbumStore albums(ProgramFolder());
    for (const QString& path : FReopenList.Entries()) {
        // The album is looked up by the name of the photo's folder alone, not by the whole path.
        const QString album = albums.AlbumNameOfFolder(LastFolderName(PathFolder(path)));
        auto* item =
            new TReopenMenuItem(path, TReopenList::MenuCaption(path, album), FActions->mnuReopen);
        connect(item, &QAction::triggered, this, [this, item] { ReopenEntryClick(item); });
        FActions->mnuReopen->addAction(item);
    }
    FActions->mnuReopen->setEnabled(!FReopenList.IsEmpty());
}

void TFMain::ReopenEntryClick(TReopenMenuItem* entry) {
    const QString path = entry->Path();
    if (QFileInfo(path).isFile()) {
        auto* window = new TFImageEditor();
        // On false the window has already been deleted, so it must not be shown.
        if (DockPhotoWindow(window, path))
            ShowFormTab(window);
    } else {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                        TReopenList::MissingPhotoText(path), QMessageBox::Ok, this);
        RunModal(box);
    }
    // The entry goes in either case: a photo that was opened is listed again when its tab closes,
    // and a missing one cannot be opened.
    FReopenList.Remove(path);
    BuildReopenMenu();
}

bool TFMain::event(QEvent* event) {
    // The flag keeps later activations, such as the return from another window, from starting this
    // again.
    if (event->type() == QEvent::WindowActivate && !FActivatedOnce) {
        FActivatedOnce = true;
        // After the activation has been delivered, so the tip opens over a live window.
        QTimer::singleShot(0, this, &TFMain::FormActivate);
    }
    return QMainWindow::event(event);
}

void TFMain::FormActivate() {
    if (FShowTip)
        ShowStartupTip();
}

void TFMain::ShowStartupTip() {
    if (FTipShown)
        return;
    FTipShown = true;
    TShowTipDialog dialog(this);
    dialog.ShowRandomTip();
    // Kept in memory only; closeEvent writes it to the settings.
    FShowTip = dialog.ShowTipsAtStartup();
}

// The slot is not the panel number: slots 0, 1, 2 and 3 go to panels 1, 2, 2 and 3, and other
// values are ignored. Slot 2 is for passing messages, which tmrAction clears after a second; it
// shares its panel with slot 1, so the next UpdateActions may replace the message sooner.
void TFMain::SetStatusText(int slot, const QString& text) {
    switch (slot) {
    case 0:
        FStatusPanels[1]->setText(text);
        break;
    case 1:
        FStatusPanels[2]->setText(text);
        break;
    case 2:
        FStatusPanels[2]->setText(text);
        tmrAction->start();
        break;
    case 3:
        FStatusPanels[3]->setText(text);
        break;
    default:
        break;
    }
}

QString TFMain::StatusPanelText(int panel) const {
    return panel >= 0 && panel < 4 ? FStatusPanels[panel]->text() : QString();
}

void TFMain::tmrActionTimer() {
    tmrAction->stop();
    FStatusPanels[2]->clear();
}

// The photo commands below fetch their window here, so on an album tab or without tabs they get
// nullptr and leave things as they are.
TFPhotoWindow* TFMain::ActivePhotoWindow() const {
    const TTabFormKind kind = ActiveFormKind();
    if (kind != tfkPhoto && kind != tfkNewPhoto)
        return nullptr;
    return qobject_cast<TFPhotoWindow*>(ActiveForm());
}

// type carries a TBalloonType value, as the four handlers below pass it.
void TFMain::AddBalloon(int type) {
    if (TFPhotoWindow* window = ActivePhotoWindow())
        window->AddBalloon(static_cast<TBalloonType>(type));
    UpdateActions();
}

void TFMain::actAddTalkBalloonExecute() {
    AddBalloon(btTalk);
}

void TFMain::actAddThinkBalloonExecute() {
    AddBalloon(btThink);
}

void TFMain::actAddScreemBalloonExecute() {
    AddBalloon(btScreem);
}

void TFMain::actAddTextBalloonExecute() {
    AddBalloon(btText);
}

void TFMain::actDeleteObjectExecute() {
    if (TFPhotoWindow* window = ActivePhotoWindow())
        window->DeleteSelectedObject();
    UpdateActions();
}

void TFMain::actSendToBackExecute() {
    if (TFPhotoWindow* window = ActivePhotoWindow()) {
        try {
            window->SendSelectedToBack();
        } catch (const std::exception&) {
            // Restacking is cosmetic: a failure leaves the photo as it was.
        }
    }
    UpdateActions();
}

void TFMain::actBringToFrontExecute() {
    if (TFPhotoWindow* window = ActivePhotoWindow())
        window->BringSelectedToFront();
    UpdateActions();
}

void TFMain::pmTextbaloonPopup() {
    const TFPhotoWindow* window = ActivePhotoWindow();
    const TClientTextBalloon* selected = window ? window->SelectedObject() : nullptr;
    // Without a photo or a selected object the mark is cleared.
    FActions->miBalloonTransparent->setChecked(selected && selected->Transparent());
}

// Reads the active tab, the selection, the tab count and the upload state, and sets menus, actions
// and status texts from them. The idle timer runs it four times a second and nearly every
// operation ends with it, so it has to stay quick and give the same result when repeated.
void TFMain::UpdateActions() {
    TFPhotoWindow* photoWindow = ActivePhotoWindow();
    TClientTextBalloon* selected = photoWindow ? photoWindow->SelectedObject() : nullptr;
    // The selected object's right button opens its menu.
    if (auto* balloon = qobject_cast<TTextBaloon*>(selected))
        balloon->SetPopupMenu(FActions->pmTextbaloon);
    else if (auto* picture = qobject_cast<TImageBaloon*>(selected))
        picture->SetPopupMenu(FActions->pmImagebaloon);
    // Undo must not reach a photo while no photo page is active.
    if (!photoWindow && FActions->UndoGroup->activeStack())
        FActions->UndoGroup->setActiveStack(nullptr);
    TActionRules::TState state;
    state.Kind = ActiveFormKind();
    state.TabCount = TabCount();
    state.HasSelection = selected != nullptr;
    state.UploadBusy = FWallpapers->UploadBusy();
    // On other tabs AlbumSelected keeps its default of false.
    if (const TFMapOverview* albums = TAlbumActions(*this).ActiveAlbumWindow())
        state.AlbumSelected = albums->AlbumSelected();
    FActions->UpdateEnabled(state);
    if (!photoWindow && TOptionsDialog::GlobalVisible())
        TOptionsDialog::HideGlobal();
    // An empty drop-down opened once is never shown again by Qt's xcb menus: without tabs
    // the Window menu has nothing to offer and stays closed.
    FActions->mnuWindow->menuAction()->setEnabled(TabCount() > 0);
    if (auto* window = qobject_cast<TFPhotoWindow*>(ActiveForm())) {
        SetStatusText(1, window->IsModified() ? QStringLiteral("Modified") : QString());
        SetStatusText(3, window->ImageCard()->OutOfPhoto()
                             ? QStringLiteral("Attention: visible parts of the photo outside "
                                              "the dotted photoframe will not be saved")
                             : QString());
    } else {
        // Texts about a photo must not linger over an album or an empty window.
        SetStatusText(1, QString());
        SetStatusText(0, QString());
        SetStatusText(3, QString());
    }
}

// The tabs close first, because each photo that goes is added to the reopen list. The list is
// saved only when no tab is left, while the tip choice is saved even if the window stays open.
void TFMain::closeEvent(QCloseEvent* event) {
    const bool allClosed = CloseAll();
    const TSettings settings;
    try {
        // When writing the list fails, the tip choice is skipped too, and closing goes on after
        // the message.
        if (allClosed)
            SaveReopenList();
        settings.SetShowTip(FShowTip);
    } catch (const EIniFileException& error) {
        // A settings file that cannot be written must not keep the user from leaving.
        TMessageDialog::ShowError(error.Message());
    }
    if (allClosed) {
        FWallpapers->SaveDevices();
        event->accept();
    } else {
        // A tab refused to close, so the window stays open with the tabs that are left.
        event->ignore();
    }
}
