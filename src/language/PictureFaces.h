#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::language {

// Gives the window buttons and the two search-language buttons their pressed look: a "down" picture
// while a mouse button is down on them, the released picture again when it comes up.
void connectPictureFaces(frame::MainWindow& window);

} // namespace orvo::language
