#pragma once

namespace orvo::frame {

class MainWindow;

// The main window's commands around a search: the six command buttons and the result list; enabling
// also enables the entry display when the list holds an item.
void DisableCommands(MainWindow& window);
void EnableCommands(MainWindow& window);

} // namespace orvo::frame
