/*
 * Turns a bit set into button indices, and an index into a result number and a caption; places
 * depend only on the count.
 */
#include "TMessageButtonSet.h"

std::vector<int> TMessageButtonSet::Indices(int buttons) {
    std::vector<int> indices;
    for (int n = 0; n < ButtonCount; ++n) {
        // Set 7 has bits 0, 1 and 2 and gives those indices; bits from 6 up are ignored.
        if (buttons & (1 << n))
            indices.push_back(n);
    }
    return indices;
}

int TMessageButtonSet::Result(int index) {
    switch (index) {
    case biYes:
        return 1;
    case biNo:
        return 2;
    case biCancel:
        return 3;
    case biOK:
        return 4;
    case biCustom:
        return 5;
    default:
        return -1;
    }
}

QString TMessageButtonSet::Caption(int index, const QString& customCaption, bool dutch) {
    switch (index) {
    case biYes:
        return dutch ? QStringLiteral("Ja") : QStringLiteral("Yes");
    case biNo:
        return dutch ? QStringLiteral("Nee") : QStringLiteral("No");
    case biCancel:
        return QStringLiteral("Cancel");
    case biOK:
        return QStringLiteral("OK");
    case biCustom:
        return customCaption;
    default:
        return QString();
    }
}

QPoint TMessageButtonSet::Position(int formWidth, int formHeight, int count, int k) {
    // Two buttons on a 322 by 125 form: the step is 322 / 3 = 107, so x is 67 and 174, and y is
    // 65.
    return QPoint(formWidth / (count + 1) * k - ButtonWidth / 2, formHeight - 60);
}
