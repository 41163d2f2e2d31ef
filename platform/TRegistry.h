#pragma once

#include <QString>
#include <QStringList>

// The registry store: one INI file "registry.ini" in the system folder. A key path such as
// "SOFTWARE\Tolvar Software\Kwinto" under a root becomes the section
// "HKEY_LOCAL_MACHINE\SOFTWARE\Tolvar Software\Kwinto"; paths compare without case, and
// both "\" and "/" separate key names. Deleting a key deletes its sub-keys. A key exists
// when it or one of its sub-keys holds a value. The unnamed (default) value of a key is the
// name "" and is stored as "@". Values are stored in double quotes so that they read back
// exactly; a failed write throws EIniFileException.
// The current user's shell folders (values "Desktop", "My Pictures" and "Programs" of the
// key "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders") read as the
// XDG folders unless the store holds a value of its own.
class TRegistry {
public:
    enum class TRoot { LocalMachine, CurrentUser, ClassesRoot };

    explicit TRegistry(TRoot root);
    // A store in another file, for tests and tools.
    TRegistry(TRoot root, QString storeFile);

    QString ReadString(const QString& keyPath, const QString& name) const; // empty if missing
    void WriteString(const QString& keyPath, const QString& name, const QString& value) const;
    bool KeyExists(const QString& keyPath) const;
    bool ValueExists(const QString& keyPath, const QString& name) const;
    void DeleteValue(const QString& keyPath, const QString& name) const;
    void DeleteKey(const QString& keyPath) const; // with all sub-keys
    QStringList SubKeyNames(const QString& keyPath) const;
    QString StoreFile() const { return FStoreFile; }

private:
    QString SectionOf(const QString& keyPath) const;
    TRoot FRoot;
    QString FStoreFile;
};
