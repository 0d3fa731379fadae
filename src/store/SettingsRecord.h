#pragma once

#include "store/Database.h"

#include <QString>

namespace orvo {

// Interface language, sound and extended-search mode as the handlers test them.
enum : qint16 {
    kEnglish = 1, kTamil = 2,           // InterfaceLanguage; every value other than 1 means Tamil
    kSoundOn = 1, kSoundOff = 2,        // SoundSetting
    kWholeWord = 1, kPartial = 2,       // SearchMode
};

} // namespace orvo

namespace orvo::store {

// The settings record: the one row of the Options table as the program holds it.
struct Settings {
    qint16 InterfaceLanguage = kEnglish; // stored "E" or "T"
    qint16 SoundSetting = kSoundOn;      // stored "N" or "O"
    qint16 SearchMode = kWholeWord;      // stored "P" (whole word) or "F" (partial)

    bool tamilInterface() const { return InterfaceLanguage != kEnglish; }
};

// The row's letters: Options(Language, Sound, Search).
struct SettingLetters {
    QString language;
    QString sound;
    QString search;
};

// Letters to values: exact, case-sensitive, one letter; anything else falls to the second choice ("t"
// is English, an empty Search is partial).
Settings settingsFromLetters(const SettingLetters& letters);

// Values to letters: the second choice of each field for every value but the first.
SettingLetters lettersOf(const Settings& settings);

// Where the settings live: the row of Options in a dictionary the program may write. A dictionary open
// read-only (installed, or a file the user cannot write) is shared, so each user keeps their own choices
// in a small file, userSettingsPath(): "Language=", "Sound=" and "Search=" lines with the row's letters.
// A letter the file lacks is read from the row.

// The row's letters, overlaid by the user's own file when the dictionary is read-only. Throws StoreError
// when the table cannot be read or holds no row.
SettingLetters readSettingLetters(const Database& db);
Settings readSettings(const Database& db);

// Writes the settings over the row of Options, or into the user's file when the dictionary is read-only.
// Throws StoreError (ReadOnly when the user's file cannot be written).
void writeSettings(const Database& db, const Settings& settings);

// The user's settings file: "settings" in the folder the program writes to (platform/UserFiles.h).
QString userSettingsPath();

} // namespace orvo::store
