#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::app {

// Connects every handler of the main window to its controls, fills the commands table and sets the
// window's unload. The one place this happens: the program, its command-line modes, the tests and the
// benchmarks all wire the window here, so none of them can forget a handler.
void wireMainWindow(frame::MainWindow& window);

} // namespace orvo::app
