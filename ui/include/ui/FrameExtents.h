#pragma once

#include <QMargins>
#include <QWidget>

#include <optional>

namespace ui {

// The frame the window manager will put around the top-level `window`, asked
// for before the window is first mapped: left, top, right and bottom in the
// widget's pixels (X's divided by Qt's scale factor), caption included. Only on
// X11, from a window manager that answers _NET_REQUEST_FRAME_EXTENTS (it sets
// _NET_FRAME_EXTENTS on the window; we wait a moment at most). Elsewhere, or
// without an answer: nullopt.
//   openbox, a fixed-size window with a caption → QMargins(1, 20, 1, 1)
//   openbox at QT_SCALE_FACTOR=2 → QMargins(1, 10, 1, 1)
//   the offscreen platform, Wayland → nullopt
std::optional<QMargins> FrameExtentsBeforeMapping(QWidget& window);

}  // namespace ui
