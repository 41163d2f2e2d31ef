#pragma once

#include <QSize>
#include <QtGlobal>
#include <optional>

class QWindow;

// Drawing into a window another program made, as xscreensaver hands its hacks a window
// (X11 only). The widget becomes a child of that window and fills it.
class TForeignWindow {
public:
    // The window's size; empty when it does not exist (any more) or there is no X display.
    static std::optional<QSize> Size(quint64 window);
    // Makes our native window a child of the foreign one and answers the size to fill;
    // empty when the foreign window does not exist.
    static std::optional<QSize> Embed(QWindow& ours, quint64 window);
};
