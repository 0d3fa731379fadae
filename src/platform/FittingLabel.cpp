#include "platform/FittingLabel.h"

#include <QPainter>
#include <QStyle>

namespace orvo::platform {

namespace {

constexpr int kEdgeMargin = 4;          // pixels kept clear of the edge
constexpr double kSmallestPoints = 8.0; // below this a caption is cut short rather than shrunk

} // namespace

FittingLabel::FittingLabel(QWidget* parent)
    : QLabel(parent)
{
}

int FittingLabel::room() const
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return width();
    int right = parent->width();
    const QWidget* top = window();
    if (top != parent)
        right = qMin(right, parent->mapFrom(top, QPoint(top->width(), 0)).x());
    return qMax(0, right - x() - kEdgeMargin);
}

QFont FittingLabel::fittedFont() const
{
    QFont font = this->font();
    const int room = this->room() - contentsMargins().left() - contentsMargins().right();
    const double floor = qMin(font.pointSizeF(), kSmallestPoints);
    while (QFontMetrics(font).horizontalAdvance(text()) > room && font.pointSizeF() - 0.5 >= floor)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

QSize FittingLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return {room(), QFontMetrics(fittedFont()).height() + margins.top() + margins.bottom()};
}

QSize FittingLabel::minimumSizeHint() const
{
    return sizeHint();
}

void FittingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFont font = fittedFont();
    painter.setFont(font);
    const QRect area = contentsRect();
    const QString shown = QFontMetrics(font).elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

} // namespace orvo::platform
