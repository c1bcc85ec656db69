#pragma once

#include <QIcon>
#include <QImage>

namespace analyse {

// The analysis program's icon: blue measured points on a falling red line
// between two axes, on a white card; drawn for 16, 32 and 64 pixels.
QIcon AnalyseIcon();

// The same picture drawn at `size` x `size` pixels, for the desktop's icon theme.
// Needs no application object.
QImage AnalyseIconImage(int size);

}  // namespace analyse
