/*
 * Measures a window of another program over a private xcb connection and puts one of our windows
 * inside it. Embed() asks Size() first, so a window that has gone is refused before any
 * reparenting.
 */
#include "TForeignWindow.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// A connection of our own for the queries: errors come back with the reply instead of
// going through Qt's event handling.
xcb_connection_t* Connection() {
    // The lambda runs on the first call only and even a null result is kept, so that call must
    // come after the QGuiApplication exists.
    static xcb_connection_t* connection = [] {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return static_cast<xcb_connection_t*>(nullptr);
        xcb_connection_t* opened = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(opened)) {
            // xcb_connect returns an object even when it fails, and that object must be released
            // too.
            xcb_disconnect(opened);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return opened;
    }();
    return connection;
}

} // namespace

std::optional<QSize> TForeignWindow::Size(quint64 window) {
    xcb_connection_t* connection = Connection();
    // X window ids have 32 bits; the cast below would cut a larger number down to some other
    // window's id.
    if (!connection || window == 0 || window > 0xFFFFFFFFu)
        return std::nullopt;
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, xcb_drawable_t(window)), &error);
    std::free(error);
    if (!reply)
        return std::nullopt;
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

std::optional<QSize> TForeignWindow::Embed(QWindow& ours, quint64 window) {
    const std::optional<QSize> size = Size(window);
    if (!size)
        return std::nullopt;
    QWindow* foreign = QWindow::fromWinId(WId(window));
    if (!foreign)
        return std::nullopt;
    ours.setParent(foreign);
    ours.setGeometry(0, 0, size->width(), size->height());
    return size;
}
