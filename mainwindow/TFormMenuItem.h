#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>

// A Window-menu entry for one hosted form; triggering it activates the form's tab.
class TFormMenuItem : public QAction {
    Q_OBJECT

public:
    TFormMenuItem(QWidget* form, const QString& caption, QObject* parent = nullptr);
    QWidget* Form() const { return FForm; }

private:
    QPointer<QWidget> FForm;
};
