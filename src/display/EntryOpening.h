#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::display {

// The result list's Click: shows the entry of the selected item, then gives the focus to the search box
// in use. A missing row or a failing database leaves the view empty, without a message.
void openSelectedEntry(frame::MainWindow& window);

// Opens the entry whenever the list's current item changes (by code, mouse or keys) and when the
// current item is clicked again. The display's TAM runs leave it as Unicode Tamil.
void connectEntryDisplay(frame::MainWindow& window);

} // namespace orvo::display
