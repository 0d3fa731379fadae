#include "lookup/WordText.h"

#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/SearchBoxes.h"
#include "frame/Texts.h"

#include <QStringList>

namespace orvo::lookup {

bool ISValidWord(const frame::MainWindow& window, const QString& word)
{
    if (frame::shownSearchBox(window) != kEnglishBox)
        return true;
    static const QStringList stopWords = {QStringLiteral("a"),  QStringLiteral("the"), QStringLiteral("an"),
                                          QStringLiteral("of"), QStringLiteral("at"),  QStringLiteral("or"),
                                          QStringLiteral("is"), QStringLiteral("was"), QStringLiteral("this"),
                                          QStringLiteral("that")};
    return !stopWords.contains(word.toLower());
}

bool refuseTooLongText(const QString& text)
{
    if (text.size() <= kLongestSearchText)
        return false;
    // As after a search that found nothing: the box's click that started this leaves the text alone.
    programState().WordNotFound = true;
    programState().SearchInProgress = false;
    frame::ShowMessage(frame::interfaceText(frame::Text::WordTooLong), frame::kMsgBoxInformation,
                       programState().tamilInterface() ? QString() : frame::englishText(frame::Text::DictionaryTitle));
    return true;
}

} // namespace orvo::lookup
