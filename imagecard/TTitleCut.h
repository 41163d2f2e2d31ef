#pragma once

#include <QString>
#include <functional>

// Cuts a card title to a width: a text wider than the width gets "..." and loses one
// character before it at a time until it fits (or nothing but "..." is left).
class TTitleCut {
public:
    using TMeasure = std::function<int(const QString&)>;
    static QString Cut(const QString& text, int maxWidth, const TMeasure& width);
};
