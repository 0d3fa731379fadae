#include "platform/ElidingList.h"

#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace orvo::platform {

ElidingList::ElidingList(QWidget* parent)
    : QListWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
}

bool ElidingList::isElided(const QListWidgetItem* item) const
{
    if (!item)
        return false;
    // The item view draws its text inside a focus margin on each side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : this->font();
    return QFontMetrics(font).horizontalAdvance(item->text()) > viewport()->width() - 2 * margin;
}

bool ElidingList::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QListWidgetItem* item = itemAt(help->pos());
    if (isElided(item))
        QToolTip::showText(help->globalPos(), item->text(), viewport(), visualItemRect(item));
    else
        QToolTip::hideText();
    return true;
}

} // namespace orvo::platform
