#pragma once

#include "frame/WindowState.h"

class QComboBox;

namespace orvo::frame {

class MainWindow;

// Which search box the window shows, kEnglishBox or kTamilBox: the English box unless it is hidden.
// The two boxes are shown one at a time; SearchLanguage records the box a search started from.
qint16 shownSearchBox(const MainWindow& window);

// The box of a SearchLanguage value: the Tamil box for kTamilBox, the English box otherwise.
QComboBox* searchBoxOf(const MainWindow& window, qint16 searchLanguage);

} // namespace orvo::frame
