#pragma once

#include "TActionRules.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QSize>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QToolButton;
class QUndoGroup;

// The main window's action list with its menus, tool bars and popup menus, in their order.
// Tool buttons are plain buttons that trigger their action: several carry a hint of their own
// that an action-bound button would overwrite on every enabling change.
class TMainActions : public QObject {
    Q_OBJECT

public:
    explicit TMainActions(QMainWindow* owner);

    // nullptr for an unknown name.
    QAction* Action(const QString& name) const;
    // Enabling pass over every action of the list.
    void UpdateEnabled(const TActionRules::TState& state);
    // Gives the menu bar's menus, their entries and the popup menus' own entries keyboard
    // mnemonics where they have none; run again after a caption changed.
    void ApplyMnemonics();

    QAction* miExit;
    QAction* miViewAlbum;
    QAction* miHomePage;
    QAction* miAbout;
    QAction* miZedudaPhoneSeparator;
    QAction* miReopen; // the "Reopen photo" entry of the File menu
    QMenu* mnuFile;
    QMenu* mnuReopen;
    QMenu* mnuEdit;
    QMenu* mnuInsert;
    QMenu* mnuView;
    QMenu* mnuCreate;
    QMenu* mnuAlbum;
    QMenu* mnuEmail;
    QMenu* mnuWindow;
    QMenu* mnuHelp;
    QMenu* PopupMenu1;
    QMenu* PopupMenu2;
    QMenu* pmAlbum;
    QMenu* pmTextbaloon;
    QAction* miBalloonText;
    QAction* miBalloonFont;
    QAction* miBalloonColor;
    QAction* miBalloonLineColor;
    QAction* miBalloonTransparent;
    QMenu* pmImagebaloon;
    QAction* miPictureRotate;
    QAction* miPictureScale;
    QAction* miPictureTransparent;
    // The active photo window's undo history drives these two.
    QUndoGroup* UndoGroup;
    QAction* miUndo;
    QAction* miRedo;
    QToolBar* tbMain;
    QToolBar* tbZeduda;
    QToolBar* tbBalloons;
    QToolBar* tbAlbum;
    QToolButton* btnZedudaHelp;
    QToolButton* btnZedudaPhone;
    QAction* tbSpacer1;
    QAction* tbSpacer2;

    // Every tool button's picture has this size.
    static constexpr QSize ToolIconSize{24, 24};
    // The style's standard picture at ToolIconSize.
    static QIcon ToolIcon(int standardPicture);

    // The tool button of an action on a tool bar; nullptr when none.
    QToolButton* ToolButton(QToolBar* toolBar, const QString& actionName) const;

private:
    void CreateActions();
    void CreateMenus(QMainWindow* owner);
    void CreateToolBars(QMainWindow* owner);
    void CreatePopupMenus(QMainWindow* owner);
    void AddActions(QMenu* menu, const char* const* names);
    QToolButton* AddToolButton(QToolBar* toolBar, const QString& actionName, const QString& caption,
                               const QString& hint, int icon);
    QAction* AddSpacer(QToolBar* toolBar, int width);
    QAction* NonAction(QMenu* menu, const QString& caption);
    static void ApplyMnemonics(const QList<QAction*>& entries);

    QHash<QString, QAction*> FActions;
    QMenuBar* FMenuBar = nullptr;
};
