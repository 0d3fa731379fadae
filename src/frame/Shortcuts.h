#pragma once

#include <functional>

namespace orvo::frame {

// The commands the shortcut keys reach. A command whose owner is not wired stays empty and its key
// does nothing.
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
};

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
