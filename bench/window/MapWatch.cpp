// Waits until a top-level window with exactly the given title is viewable (its
// window manager frame mapped too) and prints the moment of the X event that
// made it so, in microseconds of CLOCK_REALTIME, then the window's id.
// Prints "ready" first, once it is watching: start the program after that.
// Usage: MapWatch <title> [timeout in seconds, default 10]
#include <xcb/xcb.h>

#include <poll.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

long long NowMicroseconds() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
    Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    if (!reply) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
}

bool Viewable(xcb_connection_t* x, xcb_window_t window) {
    Owned<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr), &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <title> [timeout in seconds]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int timeoutMs = (argc > 2 ? std::atoi(argv[2]) : 10) * 1000;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t netWmName = Atom(x, "_NET_WM_NAME");
    // New top-level windows and the mapping of window manager frames are both
    // reported on the root; a client's own mapping is reported to its watchers.
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &rootMask);
    xcb_flush(x);
    std::printf("ready\n");
    std::fflush(stdout);

    std::vector<xcb_window_t> candidates;
    const long long deadline = NowMicroseconds() + timeoutMs * 1000LL;
    pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            const long long left = deadline - NowMicroseconds();
            if (left <= 0 || xcb_connection_has_error(x)) break;
            poll(&connection, 1, static_cast<int>(left / 1000) + 1);
            continue;
        }
        const long long received = NowMicroseconds();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == root && !created->override_redirect) {
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &mask);
                candidates.push_back(created->window);
            }
        }
        std::free(event);
        if (type != XCB_MAP_NOTIFY && type != XCB_PROPERTY_NOTIFY) continue;
        for (xcb_window_t window : candidates) {
            if (!Viewable(x, window)) continue;
            std::string name = Property(x, window, netWmName);
            if (name.empty()) name = Property(x, window, XCB_ATOM_WM_NAME);
            if (name != title) continue;
            std::printf("%lld %u\n", received, window);
            return 0;
        }
    }
    std::fprintf(stderr, "no window titled '%s' became viewable\n", title.c_str());
    return 1;
}
