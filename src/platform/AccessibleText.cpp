#include "platform/AccessibleText.h"

#include <QWidget>
#include <algorithm>

namespace orvo::platform {

ConvertedTextAccessible::ConvertedTextAccessible(QWidget* widget, QAccessible::Role role, Source source)
    : QAccessibleWidget(widget, role), source_(std::move(source))
{
}

QString ConvertedTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return source_.readAs(0, source_.length());
    return QAccessibleWidget::text(t);
}

QAccessible::State ConvertedTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = source_.readOnly;
    state.editable = !source_.readOnly;
    state.multiLine = source_.multiLine;
    state.selectableText = true;
    return state;
}

void* ConvertedTextAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

int ConvertedTextAccessible::offsetOf(int position) const
{
    return int(source_.readAs(0, std::clamp(position, 0, source_.length())).size());
}

// The converted length never shrinks as the prefix grows, so a binary search finds the position.
int ConvertedTextAccessible::positionOf(int offset) const
{
    int low = 0;
    int high = source_.length();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (offsetOf(middle) < offset)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void ConvertedTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const QPair<int, int> range = source_.selection();
    if (selectionIndex != 0 || range.first == range.second)
        return;
    *startOffset = offsetOf(range.first);
    *endOffset = offsetOf(range.second);
}

int ConvertedTextAccessible::selectionCount() const
{
    const QPair<int, int> range = source_.selection();
    return range.first == range.second ? 0 : 1;
}

void ConvertedTextAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ConvertedTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        source_.select(source_.caret(), source_.caret());
}

void ConvertedTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        source_.select(positionOf(startOffset), positionOf(endOffset));
}

int ConvertedTextAccessible::cursorPosition() const
{
    return offsetOf(source_.caret());
}

void ConvertedTextAccessible::setCursorPosition(int position)
{
    const int stored = positionOf(position);
    source_.select(stored, stored);
}

QString ConvertedTextAccessible::text(int startOffset, int endOffset) const
{
    return text(QAccessible::Value).mid(startOffset, std::max(0, endOffset - startOffset));
}

int ConvertedTextAccessible::characterCount() const
{
    return offsetOf(source_.length());
}

QRect ConvertedTextAccessible::characterRect(int offset) const
{
    const QRect local = source_.characterRect(positionOf(offset));
    return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
}

int ConvertedTextAccessible::offsetAtPoint(const QPoint& point) const
{
    return offsetOf(source_.positionAt(widget()->mapFromGlobal(point)));
}

void ConvertedTextAccessible::scrollToSubstring(int startIndex, int)
{
    setCursorPosition(startIndex);
}

QString ConvertedTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

} // namespace orvo::platform
