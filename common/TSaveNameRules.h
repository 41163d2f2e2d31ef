#pragma once

#include <QString>

// What the name-entry dialog does with the typed text when OK is pressed, without a screen.
class TSaveNameRules {
public:
    enum TVerdict {
        svAccept,       // save under FileName
        svPathRefused,  // a path was typed where only a name is allowed
        svNotWritable,  // the file cannot be created
        svAskOverwrite, // another existing file would be replaced: ask first
    };

    QString Folder;    // with trailing "/"
    QString Extension; // forced onto the name when not empty
    bool AllowPath = false;
    bool CheckWritable = true;
    bool ConfirmOverwrite = true;
    QString StartName; // the proposed name at the start of the dialog

    // The trimmed text with the extension forced on, prefixed with the folder when it names
    // no folder of its own.
    QString FullName(const QString& typed) const;
    // The checks in order; `fileName` receives FullName(typed).
    TVerdict Check(const QString& typed, QString& fileName) const;

    // Replaces the extension of the name part (from its last ".") or adds one.
    static QString ForceExtension(const QString& name, const QString& extension);
    // A typed path separator; "\" counts too, as a Windows user types it for a folder.
    static bool HasPathSeparator(const QString& text);
};
