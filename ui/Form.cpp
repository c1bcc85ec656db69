#include <ui/Form.h>

#include <ui/Placement.h>

#include <QScreen>

namespace ui {

TForm::TForm(QWidget* parent)
    : TWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {}

void TForm::PlaceBeforeFirstShowing() {
    // The virtual desktop's size counts, not its offset.
    CentreIn(*this, QRect(QPoint(0, 0), screen()->virtualSize()), false);
}

}  // namespace ui
