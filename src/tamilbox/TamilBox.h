#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::tamilbox {

// Wires the Tamil search box into the window: its key, click and change events, the Tamil keyboard on
// every typed character, Unicode Tamil (an input method, a paste) turned into TAM glyphs, and the
// keyboard window (F8, the command toggleKeyboard; the command closeKeyboard closes it).
void connectTamilInput(frame::MainWindow& window);

// The Tamil box's click: a pick from its history, Enter, or moving through the list. Searches the box's
// text unless a search is in progress or the list is only being walked with the keys.
void cboTamilSearchClick(frame::MainWindow& window);

} // namespace orvo::tamilbox
