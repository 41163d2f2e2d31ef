#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QToolButton;

// The album tool strip at the left of the album management tab: New, Open, Delete, Rename
// and Import, each bound to the main window's album action.
class TFAlbumDialog : public QWidget {
    Q_OBJECT

public:
    static constexpr int StripWidth = 65;
    static constexpr int ButtonSize = 50;

    // actionOf gives the main window's action of a name ("actAlbumNew"...).
    explicit TFAlbumDialog(const std::function<QAction*(const QString&)>& actionOf,
                           QWidget* parent = nullptr);

    // The button of an action, nullptr when there is none.
    QToolButton* Button(const QString& actionName) const;
};
