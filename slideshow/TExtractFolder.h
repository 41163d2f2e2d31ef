#pragma once

#include <QString>

// The player's own folder for the pictures it extracts: "slydra-<pid>-XXXXXX" in the user's
// private temporary folder, made at construction (mode 0700) and removed with everything in
// it at destruction. Never beside the program: an installed program folder is not writable,
// and two players must not share names. Folders of players that are no longer running (a
// crash) are removed when the next player makes its own.
class TExtractFolder {
public:
    // parent: where the folder goes (the suite's temporary folder by default).
    explicit TExtractFolder(const QString& parent = QString());
    ~TExtractFolder();
    TExtractFolder(const TExtractFolder&) = delete;
    TExtractFolder& operator=(const TExtractFolder&) = delete;

    // Without trailing "/"; empty when the folder could not be made.
    const QString& Path() const { return FPath; }

    static constexpr const char* Prefix = "slydra-";

private:
    static void RemoveAbandoned(const QString& parent);
    QString FPath;
};
