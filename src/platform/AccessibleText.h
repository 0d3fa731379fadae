#pragma once

#include <QAccessibleWidget>
#include <QPair>
#include <QRect>
#include <functional>

namespace orvo::platform {

// The accessible side of a widget whose stored text is not what it reads as (TAM glyph codes read as
// Unicode Tamil). A reader is given the text as it reads, and counts its offsets in that text; they are
// mapped to the widget's own positions through the length of the text before them.
class ConvertedTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    struct Source {
        std::function<int()> length;                      // of the stored text
        std::function<QString(int from, int to)> readAs; // stored positions from..to, as read
        std::function<int()> caret;                       // a stored position
        std::function<QPair<int, int>()> selection;       // stored start and end; equal when none
        std::function<void(int anchor, int position)> select; // anchor == position: the caret only
        std::function<QRect(int position)> characterRect; // in the widget's coordinates
        std::function<int(const QPoint& point)> positionAt; // widget coordinates to a stored position
        bool readOnly = false;
        bool multiLine = false;
    };

    ConvertedTextAccessible(QWidget* widget, QAccessible::Role role, Source source);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // A stored position as an offset in the text as read, and back (the first position at or after it).
    int offsetOf(int position) const;
    int positionOf(int offset) const;

private:
    Source source_;
};

} // namespace orvo::platform
