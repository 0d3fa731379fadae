#pragma once

#include <QString>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::lookup {

// False for the commonest English words ("a", "the", "of" ... compared whole, lowered) while the
// English box is in use; always true for Tamil input.
bool ISValidWord(const frame::MainWindow& window, const QString& word);

} // namespace orvo::lookup
