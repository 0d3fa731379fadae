#pragma once

#include <QString>

namespace orvo::frame {

// Every message and caption the program writes, in English and as its TAM-encoded Tamil twin. Texts
// shown in one language only have an empty twin.
enum class Text {
    NoWordToSearch,  // the Search command over an empty box
    WordTooLong,     // a search text longer than a search takes
    WordNotFound,    // a search that listed nothing
    TooManyWords,    // the result list is full
    MatchReturned,   // the count label after one item ...
    MatchesReturned, // ... and after more
    LoadingWords,    // the progress frame's label
    WaitSearching,   // the count label while an extended search runs
    SearchCancelled, // the display after a cancelled search (English interface only)
    OptionsLanguage, // the options dialog: its captions ...
    OptionsSound,
    OptionsWordSearch,
    OptionEnglish,
    OptionTamil,
    OptionSoundOn,
    OptionSoundOff,
    OptionWhole,
    OptionPartial,   // ... to here
    OptionsNotSaved, // the options could not be written to the dictionary: they hold for this run
    ButtonOk,        // button 0 of every message box
    ButtonNo,        // button 1 of the two-button box ("Cancel" in English)
    ButtonNoOfThree, // button 1 of the three-button box (Tamil in either interface)
    ButtonCancel,    // button 2 of the three-button box (Tamil in either interface)
    DictionaryTitle, // the tooltip of the one-button messages
    PronunciationNotAvailable, // a Ctrl+clicked word without a recorded pronunciation
    PronunciationTooltip,      // that message's tooltip in the English interface
    FilesMissing,    // a companion file is missing: the program ends (a missing clip archive: it goes on)
    FilesCorrupted,  // the dictionary cannot be opened at start-up: the program ends
};

QString englishText(Text text);
QString tamilText(Text text);

// The text in the interface language (programState().InterfaceLanguage).
QString interfaceText(Text text);

// The count label's caption for n listed items in the interface language; empty for n <= 0.
QString matchCountCaption(int n);

} // namespace orvo::frame
