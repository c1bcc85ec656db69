#pragma once

class QWidget;

namespace ui {

// Gives the top-level `window` an empty name on X11 (WM_NAME and _NET_WM_NAME),
// which Qt cannot: it names a window with an empty title by the application's
// name. Call once its native window exists; elsewhere it does nothing.
//   a box captioned "" of the program ".rates" → caption bar empty, not ".rates"
void ClearX11WindowName(QWidget& window);

}  // namespace ui
