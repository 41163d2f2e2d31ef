#pragma once

#include <QString>
#include <functional>

// A name the suite numbers itself ("photo_2.JPG", "Album3", later the upload names) is
// claimed, not only looked for: between a look and a create another program can take the
// same name. A claim is an exclusive create; when the name is taken the next number is tried.
class TNumberedName {
public:
    enum class TClaim { Claimed, Taken, Failed };

    // Tries claim(first), claim(first + 1), ... and returns the first number claimed; 0 when
    // a claim Failed (its reason is the claimer's to keep) or the numbers ran out.
    static int ClaimFirstFree(int first, const std::function<TClaim(int)>& claim);

    // Claims path as a new empty file: an exclusive create that never follows a link. Taken
    // when something of that name exists, also in another letter case, since the suite
    // matches the names it builds without case. Failed, with the reason, when the folder
    // refuses the file.
    static TClaim CreateFile(const QString& path, QString& reason);
};
