#pragma once

#include "frame/WindowState.h"

#include <QString>

namespace orvo::frame {

class MainWindow;

// The result list and its keys (WindowState::ResultKeys) are kept parallel: the key of item i is at i.

// Appends an item to the result list and writes its key at the same index.
void appendResult(MainWindow& window, const QString& text, const ResultKey& key);

// Empties the result list and its keys.
void clearResultList(MainWindow& window);

} // namespace orvo::frame
