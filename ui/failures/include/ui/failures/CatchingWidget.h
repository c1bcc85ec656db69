// A Qt widget whose event handling runs inside the catching wrapper, as our
// controls' does (Controls.h): a failure in any of its handlers (a key, a
// paint, a focus change) ends that handler only and goes to Failures() with
// the widget as sender, which shows the program's box.
//   new CatchingWidget<QComboBox>      new CatchingScrollArea<QTableView>
// Qt's meta-object sees the widget's own class: a CatchingWidget<QComboBox>
// is a "QComboBox" to styles, tests and screen readers.
#pragma once

#include <ui/failures/Failures.h>

class QEvent;

namespace ui {

template <class Widget>
class CatchingWidget : public Widget {
public:
    using Widget::Widget;

protected:
    bool event(QEvent* event) override {
        return CatchingEvent(Failures(), this, [&] { return Widget::event(event); });
    }
};

// A scroll area (a table, a text view, a chart view), whose paint and mouse
// events arrive through its viewport.
template <class Area>
class CatchingScrollArea : public CatchingWidget<Area> {
public:
    using CatchingWidget<Area>::CatchingWidget;

protected:
    bool viewportEvent(QEvent* event) override {
        return CatchingEvent(Failures(), this, [&] { return Area::viewportEvent(event); });
    }
};

}  // namespace ui
