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
// only when its file is missing, so a failed start never empties a history. A command-line session
// writes nothing.
void unloadMainWindow(frame::MainWindow& window);

// Who the window is started for. The window opens the dictionary read-write where the user may write
// it and keeps the histories; the command line (lookup) opens it read-only and leaves the histories
// alone (ProgramState::CommandLineSession).
enum class Session { Window, CommandLine };

// Wires the window (wireMainWindow), loads and shows it; the returned code is the program's exit code
// when not 0.
int startMainWindow(frame::MainWindow& window, Session session = Session::Window);

} // namespace orvo::app
