#include "platform/Twips.h"

#include <QVariant>

namespace orvo::platform {

namespace {

const char* propertyName(Edge edge)
{
    switch (edge) {
    case Edge::Left: return "orvoTwipsLeft";
    case Edge::Width: return "orvoTwipsWidth";
    case Edge::Top: return "orvoTwipsTop";
    case Edge::Height: return "orvoTwipsHeight";
    }
    return "";
}

} // namespace

float twips(const QWidget* widget, Edge edge)
{
    const QVariant stored = widget->property(propertyName(edge));
    if (stored.isValid())
        return stored.toFloat();
    const QRect g = widget->geometry();
    const int pixels = edge == Edge::Left ? g.x() : edge == Edge::Top ? g.y()
                     : edge == Edge::Width ? g.width() : g.height();
    return float(pixels * kTwipsPerPixel);
}

void setTwips(QWidget* widget, Edge edge, float value)
{
    widget->setProperty(propertyName(edge), value);
    QRect g = widget->geometry();
    const int pixels = twipsToPixels(value);
    switch (edge) {
    case Edge::Left: g.moveLeft(pixels); break;
    case Edge::Top: g.moveTop(pixels); break;
    case Edge::Width: g.setWidth(qMax(0, pixels)); break;
    case Edge::Height: g.setHeight(qMax(0, pixels)); break;
    }
    widget->setGeometry(g);
}

void setTwipsGeometry(QWidget* widget, float left, float top, float width, float height)
{
    setTwips(widget, Edge::Left, left);
    setTwips(widget, Edge::Top, top);
    setTwips(widget, Edge::Width, width);
    setTwips(widget, Edge::Height, height);
}

} // namespace orvo::platform
