#include "lookup/WordText.h"

#include "platform/RichTextView.h"
#include "platform/Ansi.h"
#include "platform/PictureButton.h"
#include "frame/MainWindow.h"

#include <QComboBox>
#include <QListWidget>

namespace orvo::lookup {

namespace {

QString without(QString text, QChar ch)
{
    text.remove(ch);
    return text;
}

} // namespace

QString StripApostrophes(QString& text)
{
    text.remove(QLatin1Char('\''));
    return text;
}

QString StripSpaces(const QString& text)
{
    return without(text, QLatin1Char(' '));
}

QString StripHyphens(const QString& text)
{
    return without(text, QLatin1Char('-'));
}

QString StripUnderscores(const QString& text)
{
    return without(text, QLatin1Char('_'));
}

QString StripDashes(const QString& text)
{
    return without(text, platform::ansiChar(0x97));
}

QString StripSemicolons(const QString& text)
{
    return without(text, QLatin1Char(';'));
}

QString StripCommas(const QString& text)
{
    return without(text, QLatin1Char(','));
}

QString lookupKey(QString text)
{
    StripApostrophes(text);
    return StripCommas(StripSemicolons(StripDashes(StripUnderscores(StripHyphens(StripSpaces(text))))));
}

namespace {

void setCommandsEnabled(frame::MainWindow& window, bool enabled)
{
    const frame::MainControls& c = window.controls();
    for (QWidget* control : {static_cast<QWidget*>(c.cmdSearch), static_cast<QWidget*>(c.cmdExtended),
                             static_cast<QWidget*>(c.cmdClear), static_cast<QWidget*>(c.cmdOptions),
                             static_cast<QWidget*>(c.cmdClose), static_cast<QWidget*>(c.cmdMinimize),
                             static_cast<QWidget*>(c.lstMainWords)})
        control->setEnabled(enabled);
}

} // namespace

bool ISValidWord(const frame::MainWindow& window, const QString& word)
{
    if (window.controls().cboEngSearch->isHidden())
        return true;
    static const QStringList stopWords = {QStringLiteral("a"),  QStringLiteral("the"), QStringLiteral("an"),
                                          QStringLiteral("of"), QStringLiteral("at"),  QStringLiteral("or"),
                                          QStringLiteral("is"), QStringLiteral("was"), QStringLiteral("this"),
                                          QStringLiteral("that")};
    return !stopWords.contains(word.toLower());
}

void DisableCommands(frame::MainWindow& window)
{
    setCommandsEnabled(window, false);
}

void EnableCommands(frame::MainWindow& window)
{
    setCommandsEnabled(window, true);
    const frame::MainControls& c = window.controls();
    if (c.lstMainWords->count() > 0)
        c.rtfDisplay->setEnabled(true);
}

} // namespace orvo::lookup
