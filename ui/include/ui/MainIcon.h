#pragma once

#include <QIcon>
#include <QImage>

namespace ui {

// The program's icon: a cluster of red and blue spheres with light highlights
// on a transparent background, drawn for 32 x 32 pixels.
QIcon MainIcon();

// The same picture drawn at `size` x `size` pixels, for the desktop's icon theme.
// Needs no application object.
QImage MainIconImage(int size);

}  // namespace ui
