#pragma once

#include <QLabel>

namespace orvo::platform {

// A one-line caption that always fits the room from its left edge to the right edge of its parent (or
// of its window, where that shows less): a text too wide in the label's font is drawn in a smaller
// size, half a point at a time down to a floor, and only below that cut short with an ellipsis. The
// label's font stays as set. Sizing itself (adjustSize) takes the whole room and the fitted line.
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittingLabel(QWidget* parent = nullptr);

    // The font the text is drawn in at the label's present place.
    QFont fittedFont() const;
    // Pixels from the label's left edge to its parent's (or window's) right edge, less a margin.
    int room() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo::platform
