#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::app {

// Prepares the main window: layout, fonts, the dictionary, the settings, the interface language, the
// histories and the first state of the controls. On failure it shows the message of the broken
// installation, unloads the window and returns false.
bool loadMainWindow(frame::MainWindow& window);

// Re-applies the interface language each time the window becomes active.
void activateMainWindow(frame::MainWindow& window);

// Writes the histories back and releases the dictionary. A history that was never read is written
// only when its file is missing, so a failed start never empties a history.
void unloadMainWindow(frame::MainWindow& window);

// Wires the window (wireMainWindow), loads and shows it; the returned code is the program's exit code
// when not 0.
int startMainWindow(frame::MainWindow& window);

} // namespace orvo::app
