#pragma once

#include "store/Database.h"

namespace orvo {

// Interface language, sound and extended-search mode as the handlers test them.
enum : qint16 {
    kEnglish = 1, kTamil = 2,           // InterfaceLanguage; every value other than 1 means Tamil
    kSoundOn = 1, kSoundOff = 2,        // SoundSetting
    kWholeWord = 1, kPartial = 2,       // SearchMode
};

// Values shared by all windows for the life of the program.
struct ProgramState {
    store::Database DictionaryDb;
    qint16 InterfaceLanguage = kEnglish;
    qint16 SoundSetting = kSoundOn;
    qint16 SearchMode = kWholeWord;
    bool SearchInProgress = false;
    bool WordNotFound = false;
    // The program's exit status: not 0 after a failed start or a history that could not be saved.
    int exitCode = 0;

    bool tamilInterface() const { return InterfaceLanguage != kEnglish; }
};

ProgramState& programState();

// Sets the settings record from the stored letters: exact, case-sensitive, one letter; anything else
// falls to the second choice ("t" is English, an empty Search is partial).
void applyStoredSettings(ProgramState& state, const QString& search, const QString& sound,
                         const QString& language);

} // namespace orvo
