#pragma once

#include <QImage>

namespace drawpictures {

// The Tamil keyboard layout shown by the keyboard window: the three letter rows, each key with its Latin
// key, the glyph it types and the glyph of its shifted key. 511 x 111.
QImage keyboardPicture();

} // namespace drawpictures
