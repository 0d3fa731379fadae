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
    {Text::ButtonOk, "OK", "\xEA\x4B"},
    {Text::ButtonNo, "Cancel", "\xDE\x99\xAC\xF4"},
    {Text::ButtonNoOfThree, "", "\xAB\xF5\x87\xEC\xA3\x8B"},
    {Text::ButtonCancel, "", "\xF3\x88\xB6"},
    {Text::DictionaryTitle, "Orvo Dictionary", ""},
    {Text::FilesMissing, "Files Missing. Reinstall the Software", ""},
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
