#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::language {

// The search-language buttons (also F3, and Next and Previous when they change box): show the chosen
// box empty and focused, first in the tab order, with an empty result list and entry; the chosen
// language's button is disabled. English also closes the keyboard window and centres the main window.
// A missing picture ends the program as every picture loader does.
void cmdEnglishClick(frame::MainWindow& window);
void cmdTamilClick(frame::MainWindow& window);

// Wires the two buttons and the commands english and tamil of the shortcut keys.
void connectSearchLanguage(frame::MainWindow& window);

} // namespace orvo::language
