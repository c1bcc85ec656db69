// What a message box shows of a text that may be huge (a field can hold a
// megabyte): the text itself when it is short, otherwise its beginning and end
// with "…" between, so that the box stays smaller than the screen. Only the
// showing is shortened; the box keeps the whole text for copying.
#pragma once

#include <QString>

namespace ui {

inline constexpr qsizetype ShownEnd = 300;
inline constexpr qsizetype ShownEndLines = 8;
inline constexpr qsizetype WrapRun = 40;

// At most about 2 × ShownEnd characters in at most 2 × ShownEndLines + 1 lines; a
// run without a blank gets a break opportunity (an invisible zero-width space)
// every WrapRun characters, so a long number or word wraps instead of widening
// the box.
QString ShownText(const QString& text);

}  // namespace ui
