// Where a top-level window first appears.
#pragma once

#include <QRect>

class QWidget;

namespace ui {

// Puts the top-level `window`, before it is first mapped, in the middle of
// `area` (in screen coordinates), its frame included: the frame the window
// manager will draw when it tells us beforehand (FrameExtents.h), else the
// one Qt knows (none before the first showing). With `shrinkToFit` the window
// is first made no larger than fits in `area`, frame and all (its minimum size
// permitting). Where it is larger than `area`, its frame's top left corner
// goes to the area's.
//   a 400×300 window, 1024×768 area at (0, 0), frame (1, 20, 1, 1) → at (313, 223)
//   a 1000×720 window, shrinkToFit, area 1024×740 at (0, 28) → 1000×719 at (12, 48)
void CentreIn(QWidget& window, const QRect& area, bool shrinkToFit);

}  // namespace ui
