#pragma once

namespace orvo::windows {
class MainWindow;
}

namespace orvo::language {

// Gives the window buttons and the two search-language buttons their pressed look: a "down" picture
// while a mouse button is down on them, the released picture again when it comes up.
void connectPictureFaces(windows::MainWindow& window);

} // namespace orvo::language
