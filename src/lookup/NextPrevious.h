#pragma once

namespace orvo::frame {
class MainWindow;
}

namespace orvo::lookup {

// Next and Previous (cmdnext, cmdprevious; Page Down and Page Up in the English box): search the
// headword whose WordID follows or precedes that of the selected item's headword. Past either end the
// box gets an empty text; Next on the last headword changes nothing.
void cmdnextClick(frame::MainWindow& window);
void cmdpreviousClick(frame::MainWindow& window);

} // namespace orvo::lookup
