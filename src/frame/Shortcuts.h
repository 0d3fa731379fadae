#pragma once

#include <QString>
#include <functional>

namespace orvo::frame {

// The commands of the main window: what the shortcut keys reach, and how one feature starts another
// without including it. A command whose owner is not wired stays empty and does nothing.
struct Commands {
    std::function<void()> search;
    std::function<void()> clear;
    std::function<void()> extended;
    std::function<void()> options;
    std::function<void()> close;
    std::function<void()> minimize;
    std::function<void()> tamil;
    std::function<void()> english;
    std::function<void()> help;
    std::function<void()> toggleKeyboard;
    std::function<void()> focusSearchBox;
    std::function<void()> next;          // Next headword (cmdnext, Page Down in a search box)
    std::function<void()> previous;      // Previous headword (cmdprevious, Page Up)
    std::function<void()> closeKeyboard; // closes the keyboard window if it is loaded
    // Looks up a word picked from the entry display, as Tamil or as English.
    std::function<void(const QString& word, bool tamil)> lookUpPickedWord;
};

// Runs a command when its owner has wired it.
void runCommand(const std::function<void()>& command);

// Which control's key handler runs the keys; each differs a little from the shared core.
enum class ShortcutFamily {
    Button,        // the picture buttons: the core without Alt+N
    SearchButton,  // the Search button: the core with Alt+N
    EnglishBox,    // the English search box: the core with Alt+N
    TamilBox,      // the Tamil search box: Alt+N, F3 gives English (after F1), F8 the keyboard window
    ResultList,    // the result list: F2, then only Alt+N, F1, Alt+X, Alt+C, Alt+O
};

// Runs the first matching shortcut of the family; true when a key matched.
bool runShortcut(ShortcutFamily family, int keyCode, int shift, const Commands& commands);

} // namespace orvo::frame
