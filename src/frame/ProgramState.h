#pragma once

#include "store/Database.h"
#include "store/SettingsRecord.h"

namespace orvo {

// Values shared by all windows for the life of the program. The settings record's fields
// (InterfaceLanguage, SoundSetting, SearchMode) are read from the dictionary at start-up.
struct ProgramState : store::Settings {
    store::Database DictionaryDb;  // the open dictionary; closed (default) before load and after unload
    bool SearchInProgress = false; // a Search command runs: the boxes' click and change only tidy up
    bool WordNotFound = false;     // the last search listed nothing; the boxes' click skips its history
    qint16 PressedButton = 0;      // the code of the last message-box button pressed, 0 before any
    bool UseContentIndex = true;   // the extended search asks the content index for candidate rows
    // A command-line run (lookup): the dictionary is only read, and the histories are neither read nor
    // written, so a script never changes what the window shows.
    bool CommandLineSession = false;
    // The options in force could not be written to the dictionary: the options dialog shows them rather
    // than the stored row, and has told the user once.
    bool OptionsUnsaved = false;
    // The program's exit status: not 0 after a failed start or a history that could not be saved.
    int exitCode = 0;

    void setSettings(const store::Settings& settings) { static_cast<store::Settings&>(*this) = settings; }
};

ProgramState& programState();

} // namespace orvo
