#pragma once

#include <QPoint>
#include <QString>
#include <vector>

// The message dialog's button table and layout rule, free of widgets.
// A button set is a bit set: bit n selects button n.
class TMessageButtonSet {
public:
    enum TIndex { biYes = 0, biNo = 1, biCancel = 2, biOK = 3, biEmpty = 4, biCustom = 5 };
    static constexpr int ButtonCount = 6;
    static constexpr int ButtonWidth = 80;
    static constexpr int ButtonHeight = 25;

    // Selected indices, lowest first.
    static std::vector<int> Indices(int buttons);
    // The result a click on button `index` gives: 1 Yes, 2 No, 3 Cancel, 4 OK, 5 custom,
    // -1 for the empty one.
    static int Result(int index);
    // The caption of button `index`; the custom one shows `customCaption`.
    static QString Caption(int index, const QString& customCaption, bool dutch);
    // Top-left of the k-th shown button (k from 1) of `count` on a form of the given size:
    // the form width is cut (integer division) into count + 1 steps and the button's centre
    // sits on step k.
    static QPoint Position(int formWidth, int formHeight, int count, int k);
};
