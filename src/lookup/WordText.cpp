#include "lookup/WordText.h"

#include "frame/SearchBoxes.h"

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

} // namespace orvo::lookup
