#pragma once

namespace orvo::frame {

class MainWindow;

// The window's own commands (minimize, close, help, options, about picture), its key-up handler under
// key preview, and the shortcut keys of the picture buttons.
void connectFrameCommands(MainWindow& window);

// The help rule: opens the help document in the help viewer, without waiting.
void openHelp();

// A search box's text changed: the entry display comes back in place of the about picture.
void showEntryDisplay(MainWindow& window);

} // namespace orvo::frame
