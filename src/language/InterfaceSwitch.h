#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::language {

// Loads the interface pictures, logo, tooltips and fonts of one language and translates the count
// label. A missing picture throws platform::RuntimeError (53 or 76).
void SetTamilInterface(frame::MainWindow& window);
void SetEnglishInterface(frame::MainWindow& window);

// Runs the interface switch of the given language with that failure handling.
void applyInterfaceLanguage(frame::MainWindow& window, bool tamil);

} // namespace orvo::language
