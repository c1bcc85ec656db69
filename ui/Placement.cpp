/*
 * Centres a window, frame included, in a screen area. The frame widths come from
 * FrameExtentsBeforeMapping when it has them, otherwise from the difference between the frame
 * geometry and the client geometry.
 */
#include <ui/Placement.h>

#include <ui/FrameExtents.h>

#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

QMargins KnownFrame(const QWidget& window) {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    // QRect's right and bottom are inclusive on both rectangles, so these differences are the
    // exact frame widths.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

void CentreIn(QWidget& window, const QRect& area, bool shrinkToFit) {
    const QMargins frame = FrameExtentsBeforeMapping(window).value_or(KnownFrame(window));
    if (shrinkToFit) window.resize(window.size().boundedTo(area.size().shrunkBy(frame)));
    const QSize outer = window.size().grownBy(frame);
    // For an area 1000 wide at x 0 and a framed width of 400, the frame's left edge lands at 300;
    // a window wider than the area gets 0, so it starts at the area's edge.
    const QPoint frameTopLeft(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                              area.top() + std::max(0, (area.height() - outer.height()) / 2));
    // setGeometry takes the client rectangle, so the top-left is moved inside the frame.
    window.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window.size()));
}

}  // namespace ui
