#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The photo show's order: one turn per tick, the photo at ShowIndex when its file exists,
// else the logo; ShowIndex then moves on and wraps round. An empty list shows the logo.
class TPhotoCycle {
public:
    struct TTurn {
        bool Logo = true;
        QString Path; // the photo when not Logo
    };
    using TExists = std::function<bool(const QString& path)>;

    explicit TPhotoCycle(QStringList files = {});
    void SetFiles(QStringList files);
    const QStringList& Files() const { return FFiles; }
    int ShowIndex() const { return FShowIndex; }

    // Without a test the file system is asked.
    TTurn NextTurn(const TExists& exists = {});

private:
    QStringList FFiles;
    int FShowIndex = 0;
};
