#pragma once

#include <QAction>

// A "Reopen photo" entry holding the photo's path.
class TReopenMenuItem : public QAction {
    Q_OBJECT

public:
    TReopenMenuItem(const QString& path, const QString& caption, QObject* parent = nullptr);
    QString Path() const { return FPath; }

private:
    QString FPath;
};
