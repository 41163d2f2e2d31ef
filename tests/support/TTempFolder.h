#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test, removed with everything in it afterwards.
class TTempFolder {
public:
    TTempFolder();
    // Path of the folder, without trailing separator.
    QString Path() const { return FDir.path(); }
    // Path of a name inside the folder.
    QString File(const QString& name) const;
    // Writes bytes to a name inside the folder (creating sub-folders) and returns its path.
    QString Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir FDir;
};
