/*
 * Blanks a window's title properties on X11 so that no name is shown for it. WM_NAME is replaced
 * with an empty string, and so is the UTF-8 _NET_WM_NAME when both of its atoms can be interned;
 * on other platforms nothing happens.
 */
#include <ui/X11WindowName.h>

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace ui {

namespace {

// With only_if_exists false the server creates the atom if needed; a failed request yields a null
// reply, which becomes XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, static_cast<uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The xcb reply is allocated with malloc, so it is released with free, which accepts null.
    std::free(reply);
    return atom;
}

}  // namespace

void ClearX11WindowName(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) return;
    xcb_connection_t* connection = x11->connection();
    // winId creates the native window if it has none yet.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME");
    if (utf8 != XCB_ATOM_NONE && netName != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, 0, "");
    // Flushing sends the buffered requests now rather than at the next flush.
    xcb_flush(connection);
}

}  // namespace ui
