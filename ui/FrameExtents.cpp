#include <ui/FrameExtents.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace ui {

namespace {

// The window manager answers within milliseconds; a missing answer must not
// hold up the first showing noticeably.
constexpr int AnswerTimeoutMs = 200;

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPointer<Reply> Owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool WindowManagerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == request) return true;
    return false;
}

std::optional<QMargins> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The property's order: left, right, top, bottom.
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

// X counts device pixels, the widget's geometry counts them divided by Qt's scale factor.
QMargins InWidgetPixels(const QMargins& devicePixels, const QWidget& window) {
    const qreal ratio = window.devicePixelRatioF();
    return {qRound(devicePixels.left() / ratio), qRound(devicePixels.top() / ratio),
            qRound(devicePixels.right() / ratio), qRound(devicePixels.bottom() / ratio)};
}

}  // namespace

std::optional<QMargins> FrameExtentsBeforeMapping(QWidget& window) {
    // The offscreen platform can hold an X connection too, but its windows are none of X's.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto geometry = Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!geometry || !WindowManagerAnswers(connection, geometry->root, request)) return std::nullopt;

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, false, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    // Qt reads the connection's events on a thread of its own, so we ask for the
    // property until it is there instead of waiting for its change notice.
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    for (;;) {
        if (const auto margins = ReadFrameExtents(connection, id, extents)) return InWidgetPixels(*margins, window);
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(1);
    }
}

}  // namespace ui
