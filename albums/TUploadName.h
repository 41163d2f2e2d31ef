#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The name a wallpaper is uploaded under: "YYMMDDHHMMSS", two random decimal digits, ".jpg".
// Two uploads in the same second differ only by their digits, so the local file is claimed by
// an exclusive create and fresh digits are drawn while a name is taken.
class TUploadName {
public:
    using TClock = std::function<QDateTime()>;
    // A number from 0 to 99.
    using TRandom = std::function<int()>;

    // The system clock (local time) and a generator seeded once.
    TUploadName();
    TUploadName(TClock clock, TRandom random);

    static QString Format(const QDateTime& when, int digits);
    // A name from the clock and the random source.
    QString Next() const;

    // Claims a free name as an empty file in folder and returns its full path; empty, with
    // the reason, when the folder refuses the file or every try found the name taken.
    QString Claim(const QString& folder, QString& reason) const;
    static constexpr int MaxTries = 100;

private:
    TClock FClock;
    TRandom FRandom;
};
