#include "frame/Texts.h"

#include "frame/ProgramState.h"
#include "platform/Ansi.h"

#include <iterator>

namespace orvo::frame {

namespace {

struct Row {
    Text text;
    const char* english;
    const char* tamil; // TAM glyph codes
};

// In the order of the enum.
constexpr Row kTexts[] = {
    {Text::NoWordToSearch, "No word to search",
     "\xAB\xEE\xEC\x20\xAA\xEA\xA3\x99\x20\xE3\xB6\x8B\x20\xDE\x99\xAC\xF4"},
    {Text::WordTooLong, "The word is too long to search (at most 255 characters)",
     "\xAB\xEE\xB4\x8B\x20\xAA\xEA\xA3\x99\x20\x49\xE8\x20\x63\xF7\xF1\xA3\xE8\x20\xE0\x9C\xF7\xB6"},
    {Text::WordNotFound, "Word Not Found",
     "\xDE\x89\xEE\x20\xAA\xEA\xA3\x99\x20\xDC\xE8\xF3\xA3\x46\x4A\x99\x20\xDE\x99\xAC\xF4"},
    {Text::TooManyWords, "Too many words selected, Cannot add anymore",
     "\x47\xAC\xF8\xF2\x20\xAA\xEA\xA3\x9F\xE8\x9C\x2C\x20\xDE\x51\x20\xAA\xEA\xA3\x9F\xE8\xAC\xF7\x20\xE3\x9F"
     "\xF8\xBA\xAE\xF2\xA3\xB6"},
    {Text::MatchReturned, "Match Returned", "\xAA\xEE\xA3\xEC\x98\xB9\x9C\xF7\x20\xAA\xEA\xA3\x99"},
    {Text::MatchesReturned, "Matches Returned", "\xAA\xEE\xA3\xEC\x98\xB9\x9C\xF7\x20\xAA\xEA\xA3\x9F\xE8\x9C"},
    {Text::LoadingWords, "Loading Words ", "\xE3\x9F\xF8\x8A\xF0\x86\xEC\x20\xAA\xEA\xA3\x9F\xE8\x9C\x20"},
    {Text::WaitSearching, "Wait..Searching Now", "\xAB\xEE\xB4\x41\xF8\xB6\x2E\x2E\x2E"},
    {Text::SearchCancelled, "Search Cancelled .", ""},
    {Text::OptionsLanguage, "Language : ", "\xAA\xF1\xA3\x4E\x20\x3A\x20"},
    {Text::OptionsSound, "Sound : ", "\xE5\x4C\x20\x3A\x20"},
    {Text::OptionsWordSearch, "Word Search : ", "\xAB\xEE\xB4\xBA\xAC\xF8\x20\x3A\x20"},
    {Text::OptionEnglish, "English", "\xDD\x83\x41\xF4\x8B"},
    {Text::OptionTamil, "Tamil", "\xEE\x49\x9B"},
    {Text::OptionSoundOn, "On", "\xAB\xF5\x87\xB4\x8B"},
    {Text::OptionSoundOff, "Off", "\xAB\xF5\x87\xEC\xA3\x8B"},
    {Text::OptionWhole, "Whole", "\xAA\xEA\xA3\x99\xF4\xA3\xE8"},
    {Text::OptionPartial, "Partial", "\xAA\xEA\xA3\x99\x4C\xA1\x20\xF0\xB0\x46\xF2\xA3\xE8"},
    // அமைப்புகளை அகராதியில் சேமிக்க முடியவில்லை. இவை நிரலை மூடும் வரை மட்டுமே நடைமுறையில் இருக்கும்.
    {Text::OptionsNotSaved, "The options could not be saved in the dictionary; they hold only until the program is closed.",
     "\xDC\xAC\xF1\x8A\xB9\xE8\xAC\xF7\x20\xDC\xE8\xF3\xA3\x46\x4A\x99\x20\xAB\xEA\x49\x82\xE8\x20\xBA\xAE\xF2\x4D"
     "\x99\xAC\xF4\x2E\x20\xDE\xAC\xF5\x20\x47\xF3\xAC\xF4\x20\xCD\xB4\x8B\x20\xF5\xAC\xF3\x20\xF1\x86\xB4\xAB\xF1\x20"
     "\xEF\xAC\xEC\xBA\xAC\xF8\x4A\x99\x20\xDE\xBC\x82\xB0\x8B\x2E"},
    {Text::ButtonOk, "OK", "\xEA\x4B"},
    {Text::ButtonNo, "Cancel", "\xDE\x99\xAC\xF4"},
    {Text::ButtonNoOfThree, "", "\xAB\xF5\x87\xEC\xA3\x8B"},
    {Text::ButtonCancel, "", "\xF3\x88\xB6"},
    {Text::DictionaryTitle, "Orvo Dictionary", ""},
    {Text::PronunciationNotAvailable, "Pronunciation help not available",
     "\xE0\x84\xEA\x4B\x8A\xF0\xEE\x9F\xB0\r\n\x20\xDE\x89\xEE\x20\xF5\xA3\x98\x88\xAC\xEE\x20\xDE\x99\xAC\xF4\x2E"},
    {Text::PronunciationTooltip, "21. Pronunciation help not available", ""},
    {Text::FilesMissing, "Files Missing. Reinstall the Software",
     "\xAB\xE8\xA3\x8A\x48\xAC\xF9\x82\x20\xE8\xA3\xED\x4D\x99\xAC\xF4\x2E\x20\xF1\xC1\xF0\x46\xBE\x20\xAA\xEA"
     "\x8C\xF2\xBE\x8B\x2E"},
    {Text::FilesCorrupted, "Files Corrupted, Reinstall the software", ""},
};

static_assert(std::size(kTexts) == std::size_t(Text::FilesCorrupted) + 1);
static_assert([] {
    for (std::size_t i = 0; i < std::size(kTexts); ++i) {
        if (kTexts[i].text != Text(i))
            return false;
    }
    return true;
}());

const Row& rowOf(Text text)
{
    return kTexts[std::size_t(text)];
}

} // namespace

QString englishText(Text text)
{
    return QString::fromLatin1(rowOf(text).english);
}

QString tamilText(Text text)
{
    return platform::fromAnsi(std::string_view(rowOf(text).tamil));
}

QString interfaceText(Text text)
{
    return programState().tamilInterface() ? tamilText(text) : englishText(text);
}

QString matchCountCaption(int n)
{
    if (n <= 0)
        return QString();
    return QString::number(n) + QLatin1Char(' ') + interfaceText(n == 1 ? Text::MatchReturned : Text::MatchesReturned);
}

} // namespace orvo::frame
