#pragma once

#include <QWidget>

namespace orvo::platform {
class PictureBox;
}
namespace orvo::frame {
class MainWindow;
}

namespace orvo::tamilbox {

// frmKeyBoard: a borderless window under the main window showing the Tamil keyboard layout. It exists
// only while shown.
class KeyboardWindow : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardWindow(frame::MainWindow& owner);

    platform::PictureBox* Picture1 = nullptr;   // hidden, holds the layout picture
    platform::PictureBox* SSSplash1 = nullptr;  // shows it
};

// The loaded keyboard window of this main window; nullptr when there is none.
KeyboardWindow* keyboardWindow(frame::MainWindow& window);

// F8: shows the keyboard window docked under the main window, the two centred together on the screen;
// or, when it is shown, closes it and centres the main window alone.
void toggleKeyboardWindow(frame::MainWindow& window);

// Closes the keyboard window if it is loaded; the main window stays where it is.
void unloadKeyboardWindow(frame::MainWindow& window);

} // namespace orvo::tamilbox
