#pragma once

#include <QString>

namespace orvo::frame {

class MainWindow;

// Every handler that loads a companion file ends the program this way when the file is missing (the
// installation is broken: the exit status is 1); any other failure shows its description.
// Returns true when the program is ending.
bool reportPictureFailure(MainWindow& window, int number, const QString& description);

} // namespace orvo::frame
