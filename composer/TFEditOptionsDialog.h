#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QToolButton;

// The tool palette at the left of every photo page: a narrow column of large buttons bound to
// the main window's actions (delete object, talk, stress, think and text balloon, photos,
// picture from file).
class TFEditOptionsDialog : public QWidget {
    Q_OBJECT

public:
    static constexpr int PaletteWidth = 64;
    static constexpr int ButtonSize = 50;

    // actionOf gives the main window's action of a name ("actAddTalkBalloon"...).
    explicit TFEditOptionsDialog(const std::function<QAction*(const QString&)>& actionOf,
                                 QWidget* parent = nullptr);

    // The button of an action, nullptr when there is none.
    QToolButton* Button(const QString& actionName) const;

private:
    QToolButton* AddButton(QWidget* box, QAction* action, const QString& caption,
                           const QIcon& icon);
};
