#pragma once

#include <QString>

// A mobile device and the photo size its screen needs.
struct TZedudaPhone {
    QString Name;
    int PhotoWidth = 0;
    int PhotoHeight = 0;

    // The text after "> -" when the name has it ("<Other> - Beach" shows as "Beach"),
    // otherwise the whole name; trimmed.
    QString DisplayName() const;
};
