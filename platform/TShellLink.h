#pragma once

#include <QByteArray>
#include <QString>

// Shell links as desktop entries. A link to a program becomes an application entry that runs
// it (Exec) in the link's working folder (Path); a link to a document (the help page) becomes
// a link entry with its file address. The entry's file name is the target's name with
// ".desktop" in place of its extension, and its Name is that name without extension.
class TShellLink {
public:
    struct TLink {
        QString Target;        // full path of the program or document
        QString WorkingFolder; // empty: the target's folder
        QString IconPath;      // empty: none
    };

    // Writes the entry into folder (which must exist), replacing an entry of that name.
    // An entry on the desktop is made executable, as desktops want before they run it. False
    // when the target cannot be written into an entry (a line break in it) or the write
    // failed.
    static bool Save(const TLink& link, const QString& folder);
    // Deletes "<name>.desktop" of folder (the name matched without case); a link is removed
    // itself, never its target. False when there was none.
    static bool Remove(const QString& name, const QString& folder);

    // "<target name without extension>.desktop".
    static QString EntryFileName(const QString& target);
    static QByteArray EntryText(const TLink& link);
    // A value of a string key with its line breaks, tabs and backslashes escaped.
    static QString EscapedValue(const QString& text);
};
