#pragma once

#include <QString>

namespace orvo::frame {
class MainWindow;
}

namespace orvo::language {

// The count label's phrases: English, and their TAM-encoded Tamil twins.
QString matchReturnedEnglish();
QString matchesReturnedEnglish();
QString matchReturnedTamil();
QString matchesReturnedTamil();

// Loads the interface pictures, logo, tooltips and fonts of one language and translates the count
// label. A missing picture throws platform::RuntimeError (53 or 76).
void SetTamilInterface(frame::MainWindow& window);
void SetEnglishInterface(frame::MainWindow& window);

// Every handler that loads a companion file ends the program this way when the file is missing (the
// installation is broken: the exit status is 1); any other failure shows its description.
// Returns true when the program is ending.
bool reportPictureFailure(frame::MainWindow& window, int number, const QString& description);

// Runs the interface switch of the given language with that failure handling.
void applyInterfaceLanguage(frame::MainWindow& window, bool tamil);

} // namespace orvo::language
