#pragma once

#include <QIcon>

// The program's icon: a cluster of red and blue spheres with light highlights
// on a transparent background, 32 x 32 pixels.
QIcon MainIcon();
