/*
 * Keeps registry-style keys and values in an INI file. SectionOf turns a key path into a full
 * section name that starts with the root, so roots share one file without mixing, and ValueKey
 * gives the entry name. Subkeys are not stored as a tree: KeyExists, DeleteKey and SubKeyNames
 * work them out by comparing section names with IsUnder. A few shell folder values come from
 * TSystemPaths when the store has no entry for them.
 */
#include "TRegistry.h"

#include "TIniFile.h"
#include "TSystemPaths.h"

namespace {

// The unnamed ("default") value of a key, spelt as .reg files spell it.
const QString DefaultValueName = QStringLiteral("@");

QString RootName(TRegistry::TRoot root) {
    switch (root) {
    case TRegistry::TRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case TRegistry::TRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case TRegistry::TRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    }
    return QString();
}

// An empty name and "@" therefore reach the same entry.
QString ValueKey(const QString& name) {
    return name.isEmpty() ? DefaultValueName : name;
}

// The shell folders the programs look up in the registry live in XDG on this system.
QString ShellFolder(TRegistry::TRoot root, const QString& section, const QString& name) {
    static const QString shellFolders =
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                       "Shell Folders");
    if (root != TRegistry::TRoot::CurrentUser ||
        section.compare(shellFolders, Qt::CaseInsensitive) != 0)
        return QString();
    if (name.compare(QLatin1String("Desktop"), Qt::CaseInsensitive) == 0)
        return TSystemPaths::DesktopFolder();
    if (name.compare(QLatin1String("My Pictures"), Qt::CaseInsensitive) == 0)
        return TSystemPaths::PicturesFolder();
    if (name.compare(QLatin1String("Programs"), Qt::CaseInsensitive) == 0)
        return TSystemPaths::ProgramsFolder();
    return QString();
}

// The backslash test keeps siblings apart: "Software\FooBar" is not under "Software\Foo", though
// it starts with it. A key is not under itself, so callers that want it too compare for equality
// as well.
bool IsUnder(const QString& section, const QString& key) {
    return section.size() > key.size() && section.at(key.size()) == u'\\' &&
           section.startsWith(key, Qt::CaseInsensitive);
}

} // namespace

TRegistry::TRegistry(TRoot root)
    : TRegistry(root, TSystemPaths::SystemFolder() + QStringLiteral("/registry.ini")) {}

TRegistry::TRegistry(TRoot root, QString storeFile)
    : FRoot(root)
    , FStoreFile(std::move(storeFile)) {}

QString TRegistry::SectionOf(const QString& keyPath) const {
    // Skipping empty parts gives one spelling per key: for CurrentUser, "/Software//Foo/" becomes
    // "HKEY_CURRENT_USER\Software\Foo". An empty path gives the root name alone.
    QStringList parts = QString(keyPath).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    parts.prepend(RootName(FRoot));
    return parts.join(u'\\');
}

QString TRegistry::ReadString(const QString& keyPath, const QString& name) const {
    const QString section = SectionOf(keyPath);
    const TIniFile store(FStoreFile);
    // Existence is asked first because a stored value wins over the shell folder even when it is
    // empty.
    if (store.ValueExists(section, ValueKey(name)))
        return store.ReadString(section, ValueKey(name));
    return ShellFolder(FRoot, section, name);
}

void TRegistry::WriteString(const QString& keyPath, const QString& name,
                            const QString& value) const {
    // The INI reader trims blanks and drops enclosing quotes ("C:\x.ico" as an icon value);
    // one more pair of quotes brings the value back exactly as written.
    TIniFile(FStoreFile).WriteString(SectionOf(keyPath), ValueKey(name), u'"' + value + u'"');
}

bool TRegistry::KeyExists(const QString& keyPath) const {
    const QString key = SectionOf(keyPath);
    // A key without values of its own still exists when a section lies below it.
    for (const QString& section : TIniFile(FStoreFile).ReadSections())
        if (section.compare(key, Qt::CaseInsensitive) == 0 || IsUnder(section, key))
            return true;
    return false;
}

bool TRegistry::ValueExists(const QString& keyPath, const QString& name) const {
    const QString section = SectionOf(keyPath);
    return TIniFile(FStoreFile).ValueExists(section, ValueKey(name)) ||
           !ShellFolder(FRoot, section, name).isEmpty();
}

void TRegistry::DeleteValue(const QString& keyPath, const QString& name) const {
    // Only the store is changed, so a value that ShellFolder supplies can still be read
    // afterwards.
    TIniFile(FStoreFile).DeleteKey(SectionOf(keyPath), ValueKey(name));
}

void TRegistry::DeleteKey(const QString& keyPath) const {
    const QString key = SectionOf(keyPath);
    const TIniFile store(FStoreFile);
    // The key and everything below it are collected first and then erased together, in one rewrite
    // of the store.
    QStringList doomed;
    for (const QString& section : store.ReadSections())
        if (section.compare(key, Qt::CaseInsensitive) == 0 || IsUnder(section, key))
            doomed.append(section);
    if (!doomed.isEmpty())
        store.EraseSections(doomed);
}

QStringList TRegistry::SubKeyNames(const QString& keyPath) const {
    const QString key = SectionOf(keyPath);
    QStringList names;
    for (const QString& section : TIniFile(FStoreFile).ReadSections()) {
        if (!IsUnder(section, key))
            continue;
        // Takes the first part after the key and its backslash: for key "K", the section "K\A\B"
        // yields "A". Deeper sections repeat that name, so repeats are dropped without regard to
        // case and the first spelling stays.
        const QString name = section.mid(key.size() + 1).section(u'\\', 0, 0);
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}
