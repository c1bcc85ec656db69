// The calculator's window chrome: a fixed-size top-level window with a title
// bar, a system menu, minimise and close, but no maximise; centred on the
// desktop, its frame included, the first time it is shown.
#pragma once

#include <ui/Window.h>

namespace ui {

class TForm : public TWindow {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

protected:
    void PlaceBeforeFirstShowing() override;
};

}  // namespace ui
