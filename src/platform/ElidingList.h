#pragma once

#include <QListWidget>

namespace orvo::platform {

// A list box that never scrolls sideways: an item longer than the list is cut short with an ellipsis
// and shows its full text as its tooltip, so no row is lost to a horizontal scroll bar.
class ElidingList : public QListWidget {
    Q_OBJECT
public:
    explicit ElidingList(QWidget* parent = nullptr);

    // Whether the item's text is cut short at the list's present width and font.
    bool isElided(const QListWidgetItem* item) const;

protected:
    bool viewportEvent(QEvent* event) override;
};

} // namespace orvo::platform
