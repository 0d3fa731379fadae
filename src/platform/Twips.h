#pragma once

#include <QWidget>

namespace orvo::platform {

// Window coordinates are kept in twips (15 to a pixel at 96 dpi), as single-precision values; the
// widget is placed at the nearest pixel. The twips value is kept on the widget so it reads back exactly.
constexpr double kTwipsPerPixel = 15.0;

enum class Edge { Left, Width, Top, Height };

void setTwips(QWidget* widget, Edge edge, float twips);
float twips(const QWidget* widget, Edge edge);

// Sets all four at once (left, top, width, height).
void setTwipsGeometry(QWidget* widget, float left, float top, float width, float height);

inline int twipsToPixels(double twips) { return qRound(twips / kTwipsPerPixel); }

} // namespace orvo::platform
