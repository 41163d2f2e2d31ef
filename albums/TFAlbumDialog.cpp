/*
 * Builds a fixed-width column of tool buttons from a table, one for each named action the caller
 * can supply. A click triggers the action, and the action's enabled state flows back to its
 * button, so the strip holds no album logic of its own. The action's name is kept on the button as
 * a property, and Button finds it by that.
 */
#include "TFAlbumDialog.h"

#include "common/CommonForms.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFAlbumDialog::TFAlbumDialog(const std::function<QAction*(const QString&)>& actionOf,
                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("AlbumDialog"));
    setWindowTitle(QStringLiteral("Manage"));
    setFixedWidth(StripWidth);
    auto* column = new QVBoxLayout(this);
    // Side margins of 7 leave 65 - 14 = 51 pixels, just enough for a 50-pixel button.
    column->setContentsMargins(7, 4, 7, 4);
    column->setSpacing(4);
    struct TEntry {
        const char* Action; // nullptr: the separator line
        const char* Caption;
        const char* Hint; // nullptr: the action's own
        QStyle::StandardPixmap Icon;
    };
    const TEntry entries[] = {
        {"actAlbumNew", "New...", nullptr, QStyle::SP_FileDialogNewFolder},
        {"actAlbumOpen", "Open...", "Open selected album", QStyle::SP_DirOpenIcon},
        {"actAlbumDelete", "Delete...", nullptr, QStyle::SP_TrashIcon},
        {"actAlbumRename", "Rename...", nullptr, QStyle::SP_FileDialogDetailedView},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"actAlbumImport", "Import...", "Import photos into selected album", QStyle::SP_ArrowDown},
    };
    QList<QAbstractButton*> buttons;
    for (const TEntry& entry : entries) {
        // The separator is handled before the lookup, since its entry has no name to look up.
        if (!entry.Action) {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            column->addWidget(line);
            continue;
        }
        QAction* action = actionOf(QLatin1String(entry.Action));
        // An action the caller does not know gets no button; the others move up.
        if (!action)
            continue;
        auto* button = new QToolButton(this);
        // The first three letters are replaced: "actAlbumNew" gives "btnAlbumNew".
        button->setObjectName(QStringLiteral("btn") + action->objectName().mid(3));
        button->setProperty("actionName", action->objectName());
        button->setText(QString::fromLatin1(entry.Caption));
        button->setToolTip(entry.Hint ? QString::fromLatin1(entry.Hint) : action->toolTip());
        button->setIcon(QApplication::style()->standardIcon(entry.Icon));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFixedSize(ButtonSize, ButtonSize);
        button->setAutoRaise(true);
        QFont small = button->font();
        // Scaled from the button's own font: 10 points become 8.
        small.setPointSizeF(small.pointSizeF() * 0.8);
        button->setFont(small);
        buttons << button;
        // enabledChanged reports later changes only, so the present state is copied once here.
        button->setEnabled(action->isEnabled());
        // A plain button: an action-bound one would take the action's caption and hint.
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, button, &QToolButton::setEnabled);
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    // Every caption must fit its button: a long one makes all of them a little smaller.
    FitCaptions(buttons, ButtonSize - 4, 5);
    column->addStretch();
}

// Searches the child buttons by the stored property; a name whose action was not supplied gives
// nullptr.
QToolButton* TFAlbumDialog::Button(const QString& actionName) const {
    for (QToolButton* button : findChildren<QToolButton*>())
        if (button->property("actionName").toString() == actionName)
            return button;
    return nullptr;
}
