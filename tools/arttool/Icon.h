#pragma once
// The desktop program's icons: a PNG per size of the hicolor theme (the
// 16-pixel one drawn on its pixel grid) and a scalable SVG of the drawing.

#include <string>

namespace art {

class Painter;

// The icon on a 256 x 256 point canvas (also the window's icon).
void drawIcon(Painter& p);

// Writes <dir>/<N>x<N>/apps/puddlemoor.png for N = 16, 32, 48, 64, 128 and
// 256, and <dir>/scalable/apps/puddlemoor.svg. False with a line on a write
// error.
bool writeIcons(const std::string& dir);

}  // namespace art
