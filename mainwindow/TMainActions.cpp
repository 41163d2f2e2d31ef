/*
 * Builds the main window's commands once from the table in TActionRules and shares the resulting
 * QAction objects between menus, popup menus and tool buttons. CreateActions fills FActions, keyed
 * by action name, and the later steps look their entries up there, so it has to run first.
 * UpdateEnabled then switches the table's actions for a given state; menus show the change by
 * themselves, and tool buttons follow through a signal connection. ApplyMnemonics hands out
 * keyboard letters once the menus exist and can run again after a caption changes.
 */
#include "TMainActions.h"

#include "TMnemonics.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUndoGroup>
#include <QWidget>

namespace {
// "-" is a separator.
const char* const FileEntries[] = {"actNewDesktop", "actOpen", nullptr};
// Separate from FileEntries because CreateMenus puts the reopen submenu and the phone entry
// between the two. Like the other lists it ends with nullptr, which is where AddActions stops.
const char* const FileSaveEntries[] = {"actSave",  "actSaveAs",   "actSaveAsBackground",
                                       "actClose", "actCloseAll", nullptr};
// These follow undo and redo, which come from the undo group and so have no name in the action
// table.
const char* const EditEntries[] = {"actDeleteObject",
                                   "-",
                                   "actSendToBack",
                                   "actBringToFront",
                                   "-",
                                   "actBackGroundColor",
                                   "actBlackWhite",
                                   "actRotate",
                                   "actScalePhoto",
                                   nullptr};
const char* const InsertEntries[] = {"actAddTalkBalloon",
                                     "actAddScreemBalloon",
                                     "actAddThinkBalloon",
                                     "actAddTextBalloon",
                                     "actImportPhotos",
                                     "actAddPicture",
                                     nullptr};
const char* const CreateEntries[] = {"actNewSlideshow", "actNewScreensaver", "actContactSheet",
                                     nullptr};
const char* const AlbumEntries[] = {
    "actAlbumMaintain", "-", "actAlbumOpen",   "actAlbumNew", "actAlbumDelete",
    "actAlbumRename",   "-", "actAlbumImport", nullptr};
const char* const EmailEntries[] = {"actSendPhoto", "actSendSlideshow", "-",
                                    "actSendCurrentPicture", nullptr};
// The same actions as InsertEntries, but with the last two in the opposite order, so the two lists
// can't be merged without changing a menu.
const char* const PopupInsertEntries[] = {"actAddTalkBalloon",
                                          "actAddScreemBalloon",
                                          "actAddThinkBalloon",
                                          "actAddTextBalloon",
                                          "actAddPicture",
                                          "actImportPhotos",
                                          nullptr};
// Ends with a separator on purpose: CreatePopupMenus appends the balloon's or picture's own
// entries right after it.
const char* const ObjectEntries[] = {"actDeleteObject", "-", "actSendToBack",
                                     "actBringToFront", "-", nullptr};
} // namespace

TMainActions::TMainActions(QMainWindow* owner)
    : QObject(owner) {
    // The order matters: menus, tool bars and popups fetch their actions from FActions, and
    // ApplyMnemonics walks the finished menus.
    CreateActions();
    CreateMenus(owner);
    CreateToolBars(owner);
    CreatePopupMenus(owner);
    ApplyMnemonics();
}

// Works on one menu at a time, since a letter only has to be unique within its menu. Separators
// are left out, and captioned and captions grow together, so index i means the same entry in both.
void TMainActions::ApplyMnemonics(const QList<QAction*>& entries) {
    QList<QAction*> captioned;
    QStringList captions;
    for (QAction* entry : entries)
        if (!entry->isSeparator()) {
            captioned << entry;
            captions << entry->text();
        }
    // On the menu bar, for example, Edit comes first and takes E; Email then finds its only word's
    // first letter used and becomes "E&mail". Captions that already have a marker come back
    // unchanged.
    const QStringList assigned = TMnemonics::Assign(captions);
    // Only changed captions are written back, so a second pass over an unchanged menu sets
    // nothing.
    for (qsizetype i = 0; i < captioned.size(); ++i)
        if (captioned[i]->text() != assigned[i])
            captioned[i]->setText(assigned[i]);
}

void TMainActions::ApplyMnemonics() {
    // The menu bar's menus first: popups share their actions and keep those letters.
    ApplyMnemonics(FMenuBar->actions());
    // The Window menu is left out: its caption gets a letter from the pass over the bar, but its
    // entries are not touched here. Submenus are not entered either, so the entries of the reopen
    // menu keep their captions.
    for (QMenu* menu :
         {mnuFile, mnuEdit, mnuInsert, mnuView, mnuCreate, mnuAlbum, mnuEmail, mnuHelp})
        ApplyMnemonics(menu->actions());
    // Entries taken from the table usually have their letter by now; this pass mainly serves the
    // popups' own entries, such as "Font...", which must avoid the letters already present.
    for (QMenu* popup : {PopupMenu1, PopupMenu2, pmAlbum, pmTextbaloon, pmImagebaloon}) {
        ApplyMnemonics(popup->actions());
        // Popups are followed one level down, which reaches their Insert submenus.
        for (QAction* entry : popup->actions())
            if (entry->menu())
                ApplyMnemonics(entry->menu()->actions());
    }
}

QAction* TMainActions::Action(const QString& name) const {
    return FActions.value(name, nullptr);
}

// Walks the same table from which CreateActions filled FActions, so the lookup finds an action for
// each entry. Entries created directly on a menu, such as miExit, are outside the table and keep
// their state.
void TMainActions::UpdateEnabled(const TActionRules::TState& state) {
    for (const TActionRules::TActionInfo& info : TActionRules::Actions())
        FActions.value(QLatin1String(info.Name))->setEnabled(TActionRules::Enabled(info, state));
}

void TMainActions::CreateActions() {
    for (const TActionRules::TActionInfo& info : TActionRules::Actions()) {
        // Owned by this object, not by a menu, because one action may appear in several menus at
        // once.
        auto* action = new QAction(QString::fromLatin1(info.Caption), this);
        const QString name = QString::fromLatin1(info.Name);
        action->setObjectName(name);
        const QString hint = QString::fromLatin1(info.Hint);
        // text() returns a copy, so removing the marker here leaves the caption itself alone. A
        // caption "&Open" without a hint would give the tool tip "Open".
        action->setToolTip(hint.isEmpty() ? action->text().remove(QLatin1Char('&')) : hint);
        action->setStatusTip(hint);
        // Commands start disabled and stay so until the first UpdateEnabled call supplies a state.
        action->setEnabled(false);
        FActions.insert(name, action);
    }
}

// Each name other than "-" must be a key of FActions. The shared action itself is added, not a
// copy, so a new caption or enabled state shows in each menu that holds it.
void TMainActions::AddActions(QMenu* menu, const char* const* names) {
    for (; *names; ++names) {
        if (QLatin1String(*names) == QLatin1String("-"))
            menu->addSeparator();
        else
            menu->addAction(FActions.value(QLatin1String(*names)));
    }
}

QAction* TMainActions::NonAction(QMenu* menu, const QString& caption) {
    // Entries whose features are not in this build yet stay disabled.
    QAction* action = menu->addAction(caption);
    action->setEnabled(false);
    return action;
}

void TMainActions::CreateMenus(QMainWindow* owner) {
    QMenuBar* bar = owner->menuBar();
    // Kept for ApplyMnemonics, which therefore can't run before this method.
    FMenuBar = bar;
    mnuFile = bar->addMenu(QStringLiteral("File"));
    AddActions(mnuFile, FileEntries);
    mnuReopen = new QMenu(QStringLiteral("Reopen photo"), owner);
    // Adding an existing menu leaves it with its parent, here owner, and returns the menu's own
    // action. Disabling or hiding miReopen thus affects the submenu as a whole.
    miReopen = mnuFile->addMenu(mnuReopen);
    mnuFile->addSeparator();
    mnuFile->addAction(Action(QStringLiteral("actZedudaPhone")));
    // A separator has no name in FActions, so this pointer is the way to reach it, for instance to
    // hide it together with the entry above.
    miZedudaPhoneSeparator = mnuFile->addSeparator();
    AddActions(mnuFile, FileSaveEntries);
    mnuFile->addSeparator();
    mnuFile->addAction(Action(QStringLiteral("actPrint")));
    mnuFile->addSeparator();
    // A plain entry outside FActions: Action does not find it by name.
    miExit = mnuFile->addAction(QStringLiteral("Exit"));

    mnuEdit = bar->addMenu(QStringLiteral("Edit"));
    // Undo and redo of the active photo; the caption names the step ("Undo Move").
    UndoGroup = new QUndoGroup(this);
    // The prefix brings its own marker. The undo group rewrites the caption with each step, and a
    // letter added later by ApplyMnemonics would be lost at the next change.
    miUndo = UndoGroup->createUndoAction(this, QStringLiteral("&Undo"));
    miUndo->setObjectName(QStringLiteral("miUndo"));
    miUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    miRedo = UndoGroup->createRedoAction(this, QStringLiteral("&Redo"));
    miRedo->setObjectName(QStringLiteral("miRedo"));
    miRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    // Both are enabled and disabled by the undo group, according to its active stack, and not by
    // UpdateEnabled.
    mnuEdit->addAction(miUndo);
    mnuEdit->addAction(miRedo);
    mnuEdit->addSeparator();
    AddActions(mnuEdit, EditEntries);
    mnuInsert = bar->addMenu(QStringLiteral("Insert"));
    AddActions(mnuInsert, InsertEntries);
    mnuView = bar->addMenu(QStringLiteral("View"));
    mnuView->addAction(Action(QStringLiteral("actViewSlideShow")));
    miViewAlbum = mnuView->addAction(QStringLiteral("Album..."));
    mnuView->addSeparator();
    mnuView->addAction(Action(QStringLiteral("actPreviewPhoto")));
    mnuCreate = bar->addMenu(QStringLiteral("Create"));
    AddActions(mnuCreate, CreateEntries);
    mnuAlbum = bar->addMenu(QStringLiteral("Album"));
    AddActions(mnuAlbum, AlbumEntries);
    mnuEmail = bar->addMenu(QStringLiteral("Email"));
    AddActions(mnuEmail, EmailEntries);
    // Created without entries.
    mnuWindow = bar->addMenu(QStringLiteral("Window"));
    mnuHelp = bar->addMenu(QStringLiteral("Help"));
    mnuHelp->addAction(Action(QStringLiteral("actHelp")));
    mnuHelp->addSeparator();
    miHomePage = mnuHelp->addAction(QStringLiteral("Tolvar Home Page"));
    mnuHelp->addSeparator();
    miAbout = mnuHelp->addAction(QStringLiteral("About..."));
}

QIcon TMainActions::ToolIcon(int standardPicture) {
    // Some of the style's pictures exist only smaller than the tool bar's size, and an icon
    // is never drawn larger than its biggest picture: bring each to the one size.
    const QIcon standard =
        QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(standardPicture));
    // May come back smaller than asked for, but not larger. On a screen with a pixel ratio of 2, a
    // full picture has 48 x 48 pixels and still counts as 24 x 24 in the comparison below, which
    // is why the device independent size is used.
    QPixmap picture = standard.pixmap(ToolIconSize);
    if (picture.deviceIndependentSize().toSize() != ToolIconSize)
        picture = standard.pixmap(standard.actualSize(QSize(256, 256)))
                      .scaled(ToolIconSize * picture.devicePixelRatio(), Qt::KeepAspectRatio,
                              Qt::SmoothTransformation);
    return QIcon(picture);
}

// The action must exist, as its text, tool tip and state are read at once. An empty caption or
// hint falls back to the action's, and a negative icon leaves the button without a picture.
QToolButton* TMainActions::AddToolButton(QToolBar* toolBar, const QString& actionName,
                                         const QString& caption, const QString& hint, int icon) {
    QAction* action = Action(actionName);
    auto* button = new QToolButton(toolBar);
    // Replaces the "act" prefix: "actOpen" gives "tbOpen".
    button->setObjectName(QStringLiteral("tb") + actionName.mid(3));
    // Without a caption of its own the button shows its action's, as the menu does.
    button->setText(caption.isEmpty() ? TMnemonics::Shown(action->text()) : caption);
    button->setToolTip(hint.isEmpty() ? action->toolTip() : hint);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(70, 40);
    button->setIconSize(ToolIconSize);
    if (icon >= 0)
        button->setIcon(ToolIcon(icon));
    // The connection below reports only later changes, so the current state has to be copied
    // first.
    button->setEnabled(action->isEnabled());
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
    // ToolButton searches by this property.
    button->setProperty("actionName", actionName);
    toolBar->addWidget(button);
    return button;
}

// Buttons without the property, such as btnZedudaHelp, compare as an empty string and so don't
// match an action's name.
QToolButton* TMainActions::ToolButton(QToolBar* toolBar, const QString& actionName) const {
    for (QToolButton* button : toolBar->findChildren<QToolButton*>())
        if (button->property("actionName").toString() == actionName)
            return button;
    return nullptr;
}

// Returns the action that the tool bar wraps around the widget, because a widget on a QToolBar is
// shown or hidden through that action rather than directly.
QAction* TMainActions::AddSpacer(QToolBar* toolBar, int width) {
    auto* spacer = new QWidget(toolBar);
    spacer->setFixedWidth(width);
    return toolBar->addWidget(spacer);
}

void TMainActions::CreateToolBars(QMainWindow* owner) {
    tbMain = owner->addToolBar(QStringLiteral("Main"));
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    // Buttons take the tool bar's icon size whenever it changes: one size for all.
    tbMain->setIconSize(ToolIconSize);
    AddToolButton(tbMain, QStringLiteral("actNewDesktop"), QStringLiteral("New"), QString(),
                  QStyle::SP_FileIcon);
    AddToolButton(tbMain, QStringLiteral("actOpen"), QStringLiteral("Open"), QString(),
                  QStyle::SP_DialogOpenButton);
    AddToolButton(tbMain, QStringLiteral("actClose"), QStringLiteral("Close"),
                  QStringLiteral("Huidig scherm sluiten"), QStyle::SP_DialogCloseButton);
    tbMain->addSeparator();
    AddToolButton(tbMain, QStringLiteral("actSave"), QStringLiteral("Save"), QString(),
                  QStyle::SP_DialogSaveButton);
    AddToolButton(tbMain, QStringLiteral("actSaveAs"), QString(), QStringLiteral("Opslaan Als"),
                  QStyle::SP_DriveFDIcon);
    tbMain->addSeparator();
    AddToolButton(tbMain, QStringLiteral("actPrint"), QString(), QStringLiteral("Afdrukken foto"),
                  QStyle::SP_ComputerIcon);
    tbMain->addSeparator();

    tbZeduda = owner->addToolBar(QStringLiteral("Zeduda"));
    tbZeduda->setObjectName(QStringLiteral("tbZeduda"));
    tbZeduda->setMovable(false);
    tbZeduda->setIconSize(ToolIconSize);
    AddToolButton(tbZeduda, QStringLiteral("actHelp"), QStringLiteral("Help"), QString(),
                  QStyle::SP_DialogHelpButton);
    tbSpacer1 = AddSpacer(tbZeduda, 131);
    btnZedudaPhone =
        AddToolButton(tbZeduda, QStringLiteral("actZedudaPhone"),
                      QStringLiteral("Get my mobile wallpaper!"), QString(), QStyle::SP_ArrowUp);
    // Overrides the width of 70 set by AddToolButton; the height of 40 stays.
    btnZedudaPhone->setFixedWidth(154);
    // The caption must fit the fixed width of the button.
    QFont small = btnZedudaPhone->font();
    // A 10 point font becomes 8.5 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    btnZedudaPhone->setFont(small);
    tbSpacer2 = AddSpacer(tbZeduda, 8);
    // Built by hand because no table action stands behind it, so enabling passes don't affect it.
    // It repeats the look AddToolButton gives, except that the width is only a minimum and can
    // grow with the caption.
    btnZedudaHelp = new QToolButton(tbZeduda);
    btnZedudaHelp->setObjectName(QStringLiteral("btnZedudaHelp"));
    btnZedudaHelp->setText(QStringLiteral("Zeduda help"));
    btnZedudaHelp->setToolTip(QStringLiteral("Zeduda help"));
    btnZedudaHelp->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btnZedudaHelp->setFixedHeight(40);
    btnZedudaHelp->setMinimumWidth(70);
    btnZedudaHelp->setIconSize(ToolIconSize);
    btnZedudaHelp->setIcon(ToolIcon(QStyle::SP_MessageBoxQuestion));
    tbZeduda->addWidget(btnZedudaHelp);

    // Present but hidden: the photo tabs' side panel offers the same tools.
    tbBalloons = owner->addToolBar(QStringLiteral("Balloons"));
    tbBalloons->setObjectName(QStringLiteral("tbBalloons"));
    AddToolButton(tbBalloons, QStringLiteral("actAddTalkBalloon"), QStringLiteral("Talk"),
                  QString(), -1);
    AddToolButton(tbBalloons, QStringLiteral("actAddScreemBalloon"), QStringLiteral("Stress"),
                  QString(), -1);
    AddToolButton(tbBalloons, QStringLiteral("actAddThinkBalloon"), QStringLiteral("Think"),
                  QString(), -1);
    AddToolButton(tbBalloons, QStringLiteral("actAddTextBalloon"), QStringLiteral("Text"),
                  QString(), -1);
    AddToolButton(tbBalloons, QStringLiteral("actImportPhotos"), QStringLiteral("Photos"),
                  QString(), -1);
    AddToolButton(tbBalloons, QStringLiteral("actAddPicture"), QStringLiteral("From file"),
                  QString(), -1);
    AddToolButton(tbBalloons, QStringLiteral("actDeleteObject"), QStringLiteral("Delete"),
                  QString(), -1);
    // Hidden buttons still follow their actions, so their state is right whenever the bar is
    // shown.
    tbBalloons->setVisible(false);
    tbAlbum = owner->addToolBar(QStringLiteral("Album"));
    tbAlbum->setObjectName(QStringLiteral("tbAlbum"));
    AddToolButton(tbAlbum, QStringLiteral("actAlbumNew"), QStringLiteral("New"), QString(), -1);
    AddToolButton(tbAlbum, QStringLiteral("actAlbumOpen"), QStringLiteral("Open"), QString(), -1);
    AddToolButton(tbAlbum, QStringLiteral("actAlbumDelete"), QStringLiteral("Delete"), QString(),
                  -1);
    AddToolButton(tbAlbum, QStringLiteral("actAlbumRename"), QStringLiteral("Rename"), QString(),
                  -1);
    tbAlbum->setVisible(false);
}

// The popups belong to owner, while the table actions in them still belong to this object. They
// are the same objects as in the menu bar, so one UpdateEnabled call covers both.
void TMainActions::CreatePopupMenus(QMainWindow* owner) {
    PopupMenu1 = new QMenu(owner);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(Action(QStringLiteral("actClose")));
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Action(QStringLiteral("actRotate")));
    PopupMenu1->addAction(Action(QStringLiteral("actScalePhoto")));
    PopupMenu1->addSeparator();
    AddActions(PopupMenu1->addMenu(QStringLiteral("Insert")), PopupInsertEntries);

    PopupMenu2 = new QMenu(owner);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addAction(Action(QStringLiteral("actClose")));
    PopupMenu2->addSeparator();
    PopupMenu2->addAction(Action(QStringLiteral("actBackGroundColor")));
    PopupMenu2->addAction(Action(QStringLiteral("actRotate")));
    PopupMenu2->addAction(Action(QStringLiteral("actScalePhoto")));
    PopupMenu2->addSeparator();
    AddActions(PopupMenu2->addMenu(QStringLiteral("&Insert")), PopupInsertEntries);

    pmAlbum = new QMenu(owner);
    pmAlbum->setObjectName(QStringLiteral("pmAlbum"));
    pmAlbum->addAction(Action(QStringLiteral("actClose")));
    pmAlbum->addSeparator();
    for (const char* name : {"actAlbumNew", "actAlbumOpen", "actAlbumDelete", "actAlbumRename"})
        pmAlbum->addAction(Action(QLatin1String(name)));
    pmAlbum->addSeparator();
    pmAlbum->addAction(Action(QStringLiteral("actAlbumImport")));

    pmTextbaloon = new QMenu(owner);
    pmTextbaloon->setObjectName(QStringLiteral("pmTextbaloon"));
    AddActions(pmTextbaloon, ObjectEntries);
    // The main window connects these to the object properties dialog.
    miBalloonText = pmTextbaloon->addAction(QStringLiteral("Text..."));
    miBalloonFont = pmTextbaloon->addAction(QStringLiteral("Font..."));
    miBalloonColor = pmTextbaloon->addAction(QStringLiteral("Color..."));
    miBalloonLineColor = pmTextbaloon->addAction(QStringLiteral("Linecolor..."));
    miBalloonTransparent = pmTextbaloon->addAction(QStringLiteral("Transparent"));
    // Lets the entry show an on or off state with a check mark.
    miBalloonTransparent->setCheckable(true);

    pmImagebaloon = new QMenu(owner);
    pmImagebaloon->setObjectName(QStringLiteral("pmImagebaloon"));
    AddActions(pmImagebaloon, ObjectEntries);
    // The main window connects these to the object properties dialog.
    miPictureRotate = pmImagebaloon->addAction(QStringLiteral("Rotate and swap..."));
    miPictureScale = pmImagebaloon->addAction(QStringLiteral("Scale..."));
    // Not checkable, unlike the entry of the same caption in pmTextbaloon.
    miPictureTransparent = pmImagebaloon->addAction(QStringLiteral("Transparent"));
}
