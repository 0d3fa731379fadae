#include "frame/ResultItems.h"

#include "frame/MainWindow.h"

#include <QListWidget>

namespace orvo::frame {

void appendResult(MainWindow& window, const QString& text, const ResultKey& key)
{
    QListWidget* list = window.controls().lstMainWords;
    list->addItem(text);
    QList<ResultKey>& keys = window.state().ResultKeys;
    keys.resize(list->count());
    keys.last() = key;
}

void clearResultList(MainWindow& window)
{
    window.controls().lstMainWords->clear();
    window.state().ResultKeys.clear();
}

} // namespace orvo::frame
