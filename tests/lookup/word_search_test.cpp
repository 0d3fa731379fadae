/*
 * Drives the English word search of the lookup window end to end. Tests mostly build a
 * LookupWindow over the standard dictionary, optionally with a Tamil interface or a loaded
 * history, and act as a user would: typing and pressing Enter, clicking buttons or sending keys. A
 * few call lookup::SearchWord or lookup::ISValidWord directly. They then compare the listed texts,
 * the result keys, the count caption, the recorded message requests, the plain messages and the
 * history. programState() is shared by all windows, so tests that rely on its flags set or read
 * them right after acting.
 */
#include "LookupWindow.h"
#include "frame/ResultItems.h"
#include "frame/Texts.h"
#include "lookup/ResultList.h"
#include "lookup/WordSearch.h"
#include "lookup/WordText.h"
#include "platform/Ansi.h"
#include "platform/ElidingList.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"

#include <QFile>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWindow>

using namespace orvo;
using orvo::testing::LookupWindow;

namespace {

// Builds the expected count caption: the number, a space and the singular or plural phrase in the
// chosen interface language; for example 2 in English gives "2 " followed by the MatchesReturned
// text.
QString countCaption(int n, bool tamil = false)
{
    if (n == 1)
        return QStringLiteral("1 ") + (tamil ? frame::tamilText(frame::Text::MatchReturned) : frame::englishText(frame::Text::MatchReturned));
    return QString::number(n) + QLatin1Char(' ')
        + (tamil ? frame::tamilText(frame::Text::MatchesReturned) : frame::englishText(frame::Text::MatchesReturned));
}

} // namespace

// Headword keys are "list text%typed text", so the typed capitals and hyphens survive
// (bank(1)%BANK, bank(1)%ba-nk). A variant found by changing a space or hyphen keys to its
// headword instead (ice-cream%sundae).
TEST(WordSearch, EnterListsHeadwordsHomonymsAndDerivedWords)
{
    struct Case {
        const char* typed;
        QStringList listed;
        QStringList keys;
    };
    const Case cases[] = {
        {"bank", {"bank(1)", "bank(2)"}, {"bank(1)%bank", "bank(2)%bank"}},
        {"BANK", {"bank(1)", "bank(2)"}, {"bank(1)%BANK", "bank(2)%BANK"}},
        {"ba-nk", {"bank(1)", "bank(2)"}, {"bank(1)%ba-nk", "bank(2)%ba-nk"}},
        // the derived words of the last headword follow it, in their stored form and with empty keys
        {"o'clock", {"oclock", "o'clock-tea"}, {"oclock%o'clock", ""}},
        {"ran", {"run(2)"}, {"run(2)%run"}},
        // no headword and no derived word for the key: the first space or hyphen changes
        {"ice cream", {"ice-cream"}, {"ice-cream%sundae"}},
        {"ice-cream", {"ice cream"}, {"ice cream%sundae"}},
        {"ice cream cone", {"icecream cone"}, {"icecream cone%sundae"}},
        {"ice-cream-cone", {"icecream-cone"}, {"icecream-cone%sundae"}},
        // the apostrophe of a variant is a bound value like any other character
        {"o'clock tea", {"o'clock-tea"}, {"o'clock-tea%oclock"}},
    };
    LookupWindow w;
    // On a failed start, the plain messages joined by '|' explain why.
    ASSERT_TRUE(w.started) << w.plain.messages.join(QLatin1Char('|')).toStdString();
    for (const Case& c : cases) {
        // Cleared per case so that only this search's message requests are checked.
        w.requests.clear();
        w.enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(w.listed(), c.listed) << c.typed;
        EXPECT_EQ(orvo::testing::resultKeyTexts(w.window), c.keys) << c.typed;
        EXPECT_EQ(w.c().lblCount->text(), countCaption(int(c.listed.size()))) << c.typed;
        EXPECT_TRUE(w.requests.isEmpty()) << c.typed;
        // Every successful search selects the first row.
        EXPECT_EQ(w.c().lstMainWords->currentRow(), 0) << c.typed;
    }
    // Checked once after all cases: none of the searches produced a plain message.
    EXPECT_TRUE(w.plain.messages.isEmpty());
}

// writeWords stores each entry as "<HEB>word<E> entry of word", so finding "entry of bank1" proves
// the first listed item, bank(1), was opened in the text display rather than the picture.
TEST(WordSearch, FirstItemOpensItsEntry)
{
    LookupWindow w;
    w.enter(QStringLiteral("bank"));
    EXPECT_TRUE(w.c().rtfDisplay->isVisible());
    EXPECT_FALSE(w.c().Image2->isVisible());
    EXPECT_TRUE(w.c().rtfDisplay->text().contains(QStringLiteral("entry of bank1")))
        << w.c().rtfDisplay->text().toStdString();
    EXPECT_EQ(w.window.state().SearchKey, QStringLiteral("bank"));
    EXPECT_TRUE(w.c().cmdSearch->isEnabled());
    EXPECT_TRUE(w.c().lstMainWords->isEnabled());
}

// SearchWord takes the text by reference and leaves the search key in it, which is what the key
// column checks.
TEST(WordSearch, PatternCharactersKeepTheirMeaningAndQuotesAreCharacters)
{
    // The pattern characters of a typed word keep their meaning in the homonym pattern (a bound value:
    // they change what matches, never the query); an unclosed "[" matches nothing.
    struct Case {
        const char* typed;
        const char* key; // what the caller's variable holds on return
        QStringList listed;
    };
    // Traced cases: "o''clock'" drops its apostrophes to "oclock" and still finds the headword and
    // its derived word, "ice cream" drops the space to "icecream", and a lone "'" leaves an empty
    // key.
    const Case cases[] = {
        {"ban*", "ban*", {"bank(1)", "bank(2)"}},
        {"ban?", "ban?", {"bank(1)", "bank(2)"}},
        {"ban#", "ban#", {}},
        {"[", "[", {}},
        {"ba[nk", "ba[nk", {}},
        {"'", "", {}},
        {"\"bank\"", "\"bank\"", {}},
        {"o''clock'", "oclock", {"oclock", "o'clock-tea"}},
        {"ice cream", "icecream", {"ice-cream"}},
    };
    LookupWindow w;
    for (const Case& c : cases) {
        // SearchWord is called directly, bypassing the command that would clear the list, so the
        // list is emptied first and the listed texts belong to this call alone.
        frame::clearResultList(w.window);
        QString text = QString::fromLatin1(c.typed);
        lookup::SearchWord(w.window, text);
        EXPECT_EQ(text, QString::fromLatin1(c.key)) << c.typed;
        EXPECT_EQ(w.window.state().SearchKey, QString::fromLatin1(c.key)) << c.typed;
        EXPECT_EQ(w.listed(), c.listed) << c.typed;
    }
    EXPECT_TRUE(w.requests.isEmpty());
    EXPECT_TRUE(w.plain.messages.isEmpty());
}

// The history is loaded with one entry, "bank", so an unchanged history after the failed search
// means nothing was added.
TEST(WordSearch, NotFoundEmptiesTheBoxesAndAddsNoHistory)
{
    LookupWindow w(orvo::testing::standardWords(), {}, "bank\r\n");
    w.enter(QStringLiteral("zzz"));
    ASSERT_EQ(w.requests.size(), 1);
    // Unlike the blank-box message, this not-found request carries buttons 0 and no tooltip.
    EXPECT_EQ(w.requests[0].buttons, 0);
    EXPECT_EQ(w.requests[0].tooltip, QString());
    EXPECT_EQ(w.box()->currentText(), QString());
    EXPECT_EQ(w.history(), QStringList{"bank"});
    EXPECT_FALSE(programState().WordNotFound); // the Enter's click handling took it
    EXPECT_FALSE(programState().SearchInProgress);
}

// With the dictionary's language option "T", the count caption uses the Tamil twin texts in the
// TAM_Aniezhai font.
TEST(WordSearch, TamilInterfaceUsesTheTwins)
{
    orvo::testing::TestHome::Options tamil;
    tamil.language = QStringLiteral("T");
    LookupWindow w(orvo::testing::standardWords(), tamil);
    w.enter(QStringLiteral("bank"));
    EXPECT_EQ(w.c().lblCount->text(), countCaption(2, true));
    EXPECT_EQ(w.c().lblCount->font().family(), QStringLiteral("TAM_Aniezhai"));
    w.enter(QStringLiteral("cat"));
    EXPECT_EQ(w.c().lblCount->text(), countCaption(1, true));

    w.enter(QStringLiteral("zzz"));
    ASSERT_EQ(w.requests.size(), 1);
    EXPECT_EQ(w.requests[0].text, frame::interfaceText(frame::Text::WordNotFound));
    // Checks the same message as Windows-1252 bytes, the form in which Tamil text is stored.
    EXPECT_EQ(platform::toAnsi(w.requests[0].text).toHex(' '),
              QByteArray("de 89 ee 20 aa ea a3 99 20 dc e8 f3 a3 46 4a 99 20 de 99 ac f4"));
}

// Both interfaces are checked with one and two matches, then with the longest count the list can
// show.
TEST(WordSearch, CountCaptionShowsWholeInEitherInterface)
{
    for (const char* language : {"E", "T"}) {
        orvo::testing::TestHome::Options options;
        options.language = QString::fromLatin1(language);
        LookupWindow w(orvo::testing::standardWords(), options);
        const auto* count = static_cast<platform::FittingLabel*>(w.c().lblCount);
        for (const char* typed : {"bank", "cat"}) {
            w.enter(QString::fromLatin1(typed));
            ASSERT_FALSE(w.listed().isEmpty()) << typed;
            orvo::testing::expectShownWhole(count);
            EXPECT_EQ(count->fittedFont().family(), QLatin1String(*language == 'T' ? "TAM_Aniezhai" : "Arial"));
        }
        // English fits in the label's own size; it is drawn smaller only where the room asks for it.
        if (*language == 'E') {
            // In English the fitted font keeps the label's own point size at these counts.
            EXPECT_EQ(count->fittedFont().pointSizeF(), count->font().pointSizeF());
        }
        // The most the list can hold: the number takes the most room.
        w.c().lblCount->setText(frame::matchCountCaption(lookup::kResultListCapacity));
        orvo::testing::expectShownWhole(count);
    }
}

TEST(SearchCommand, AbbrShowsTheAbbreviationsDocument)
{
    struct Case { const char* typed; bool document; };
    LookupWindow w;
    // The abbreviations document is written into the test home as Abbr1.txt before any search.
    w.home.writeHistory(QStringLiteral("Abbr1.txt"), "<html><body><p>n. noun</p></body></html>");
    for (const Case& c : {Case{"abbr", true}, Case{"ABBR", true}, Case{"Abbr", true}, Case{" abbr", false},
                          Case{"abbr ", false}}) {
        w.requests.clear();
        w.c().rtfDisplay->setText(QString());
        w.box()->setEditText(QString::fromLatin1(c.typed));
        w.c().cmdSearch->click();
        EXPECT_EQ(w.c().rtfDisplay->text().contains(QStringLiteral("n. noun")), c.document) << c.typed;
        EXPECT_EQ(w.messageTexts(), c.document ? QStringList{} : QStringList{"Word Not Found"}) << c.typed;
        EXPECT_TRUE(w.c().cmdSearch->isEnabled()) << c.typed;
        // A search-button click leaves SearchInProgress set, and an Enter then behaves
        // differently, so it is cleared to keep cases independent.
        programState().SearchInProgress = false;
    }
}

// Without Abbr1.txt in the home, the abbr keyword shows a plain message and unloads the window.
TEST(SearchCommand, MissingAbbreviationsDocumentEndsTheProgram)
{
    LookupWindow w;
    w.box()->setEditText(QStringLiteral("abbr"));
    w.c().cmdSearch->click();
    EXPECT_EQ(w.plain.messages, QStringList{"Files Missing. Reinstall the Software"});
    EXPECT_TRUE(w.window.isUnloaded());
}

TEST(SearchCommand, BlankBoxSaysThereIsNoWordToSearch)
{
    for (const char* language : {"E", "T"}) {
        orvo::testing::TestHome::Options options;
        options.language = QString::fromLatin1(language);
        LookupWindow w(orvo::testing::standardWords(), options);
        // An empty box and one holding only spaces are treated alike.
        for (const char* typed : {"", "   "}) {
            w.requests.clear();
            w.box()->setEditText(QString::fromLatin1(typed));
            w.c().cmdSearch->click();
            ASSERT_EQ(w.requests.size(), 1) << language << typed;
            EXPECT_EQ(w.requests[0].text, frame::interfaceText(frame::Text::NoWordToSearch));
            EXPECT_EQ(w.requests[0].buttons, 64);
            // The tooltip title is given only in the English interface.
            EXPECT_EQ(w.requests[0].tooltip,
                      QString::fromLatin1(language) == "E" ? QStringLiteral("Orvo Dictionary") : QString());
            EXPECT_TRUE(w.listed().isEmpty());
        }
        // After the loop this checks the last request of the language: the English sentence
        // appears only in the English interface.
        EXPECT_EQ(w.requests[0].text == QStringLiteral("No word to search"), QString::fromLatin1(language) == "E");
    }
}

TEST(SearchCommand, EnterAfterTheSearchButtonShowsTheLatestHistoryEntry)
{
    LookupWindow w;
    w.box()->setEditText(QStringLiteral("bank"));
    w.c().cmdSearch->click();
    EXPECT_EQ(w.listed(), (QStringList{"bank(1)", "bank(2)"}));
    // The button click leaves SearchInProgress set, which changes what the next Enter does.
    EXPECT_TRUE(programState().SearchInProgress);

    w.box()->setEditText(QStringLiteral("cat"));
    // With the flag set, Enter restores the newest history entry, clears the flag and leaves the
    // list as it was.
    w.pressEnter(); // shows the latest search instead of searching
    EXPECT_EQ(w.box()->currentText(), QStringLiteral("bank"));
    EXPECT_EQ(w.listed(), (QStringList{"bank(1)", "bank(2)"}));
    EXPECT_FALSE(programState().SearchInProgress);

    w.box()->setEditText(QStringLiteral("cat"));
    // The flag is now clear, so this Enter runs a real search and adds "cat" on top of the
    // history.
    w.pressEnter(); // searches
    EXPECT_EQ(w.listed(), QStringList{"cat"});
    EXPECT_EQ(w.history(), (QStringList{"cat", "bank"}));
}

TEST(SearchCommand, HostileTextsChangeNothingInTheDictionary)
{
    LookupWindow w;
    const QString path = w.home.databasePath();
    // Reads the whole database file, or gives an empty array if it cannot be opened; the assert
    // below rules out two empty reads comparing equal.
    const auto fileBytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = fileBytes();
    ASSERT_FALSE(before.isEmpty());
    const char* const hostile[] = {
        "'; DROP TABLE Words; --", "bank' OR '1'='1", "bank\" OR 1=1 --", "\\'; DELETE FROM Words; --",
        "x'); UPDATE Options SET Language='T'; --", "%", "_", "[!", "bank]; ATTACH DATABASE '/tmp/x' AS y; --",
    };
    // Every text goes through both the word search (Enter) and the extended search button.
    for (const char* text : hostile) {
        w.enter(QString::fromLatin1(text));
        w.c().cmdExtended->click();
    }
    w.enter(QStringLiteral("bank"));
    EXPECT_EQ(w.listed(), (QStringList{"bank(1)", "bank(2)"}));
    // The options table still says English and the file bytes are unchanged, so none of the texts
    // wrote to the database.
    EXPECT_EQ(programState().InterfaceLanguage, kEnglish);
    EXPECT_EQ(fileBytes(), before);
}

TEST(SearchBox, TypingClearsTheResultAndArrowsDoNotSearch)
{
    LookupWindow w(orvo::testing::standardWords(), {}, "cat\r\nbank\r\n");
    w.enter(QStringLiteral("bank"));
    ASSERT_FALSE(w.listed().isEmpty());
    // A plain letter typed into the box clears the list, the keys, the count and the entry
    // display.
    QTest::keyClick(w.box(), Qt::Key_S);
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_TRUE(w.window.state().ResultKeys.isEmpty());
    EXPECT_EQ(w.c().lblCount->text(), QString());
    EXPECT_EQ(w.c().rtfDisplay->text(), QString());

    w.enter(QStringLiteral("cat"));
    ASSERT_EQ(w.history(), (QStringList{"cat", "bank"}));
    // Down steps the box to the next history item without searching, so neither a list nor a
    // message appears.
    QTest::keyClick(w.box(), Qt::Key_Down);
    EXPECT_EQ(w.box()->currentText(), QStringLiteral("bank"));
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_TRUE(w.requests.isEmpty());
}

TEST(SearchBox, TabAndShiftTabMoveTheFocusAndKeepTheResult)
{
    LookupWindow w;
    // Keys are sent to the window handle, so the window must be active for them to reach the
    // focused box.
    QApplication::setActiveWindow(&w.window);
    QWindow* keys = w.window.windowHandle();
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        w.enter(QStringLiteral("bank"));
        ASSERT_EQ(w.listed(), (QStringList{"bank(1)", "bank(2)"}));
        const QString entry = w.c().rtfDisplay->text();
        const QString count = w.c().lblCount->text();
        w.box()->setFocus();
        // Shift+Tab arrives as Key_Backtab with Shift held, so that is the key sent in the second
        // round.
        QTest::keyClick(keys, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        EXPECT_FALSE(w.box()->hasFocus()) << int(modifiers);
        EXPECT_EQ(w.listed(), (QStringList{"bank(1)", "bank(2)"})) << int(modifiers);
        EXPECT_EQ(w.window.state().ResultKeys.size(), 2);
        EXPECT_EQ(w.c().rtfDisplay->text(), entry);
        EXPECT_EQ(w.c().lblCount->text(), count);
    }
    // Any other key without Shift, Ctrl or Alt still clears them, arrows included.
    w.box()->setFocus();
    QTest::keyClick(keys, Qt::Key_Left);
    EXPECT_TRUE(w.listed().isEmpty());
}

TEST(SearchBox, ClearWordListEmptiesEverything)
{
    LookupWindow w;
    w.enter(QStringLiteral("bank"));
    // Alt+C clears the box as well as everything the search showed.
    QTest::keyClick(w.box(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(w.box()->currentText(), QString());
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_TRUE(w.window.state().ResultKeys.isEmpty());
    EXPECT_EQ(w.c().lblCount->text(), QString());
    EXPECT_EQ(w.c().rtfDisplay->text(), QString());
}

TEST(SearchBox, AltSSearchesFromTheBox)
{
    LookupWindow w;
    w.box()->setEditText(QStringLiteral("cat"));
    QTest::keyClick(w.box(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w.listed(), QStringList{"cat"});
    w.box()->setEditText(QStringLiteral("bank"));
    // Alt+S with Shift added does not search; the list still holds cat, not bank.
    QTest::keyClick(w.box(), Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.listed(), QStringList{"cat"});
}

TEST(ResultList, FocusMakesItsTextBold)
{
    LookupWindow w;
    EXPECT_FALSE(w.c().lstMainWords->font().bold());
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus event is sent directly, so the test does not depend on the window being active.
    QApplication::sendEvent(w.c().lstMainWords, &focusIn);
    EXPECT_TRUE(w.c().lstMainWords->font().bold());
}

TEST(ResultList, LongItemsAreCutShortWithTheirFullTextAsTooltip)
{
    const QString phrase = QStringLiteral("long-drawn-out explanation of every last thing");
    orvo::testing::TestWords words{{"long"}, {{phrase, phrase, "long"}}};
    LookupWindow w(words);
    auto* list = static_cast<platform::ElidingList*>(w.c().lstMainWords);
    // The viewport height is taken before the search; if a horizontal scroll bar appeared, it
    // would shrink the viewport.
    const int rowsBefore = list->viewport()->height();
    w.enter(QStringLiteral("long"));
    ASSERT_EQ(w.listed(), (QStringList{"long", phrase}));
    // Lets the list lay out its new items before scroll bars and item rectangles are read.
    QApplication::processEvents();
    // No sideways scroll bar takes a row's height; the long item is drawn within the list's width.
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(list->viewport()->height(), rowsBefore);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);

    // Hovering: the cut-short item tells its full text, the short one nothing.
    struct Case { int row; QString tip; };
    for (const Case& c : {Case{0, QString()}, Case{1, phrase}}) {
        const QPoint at = list->visualItemRect(list->item(c.row)).center();
        // A tooltip help event at the item's centre, as the viewport would receive it on hover.
        QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &hover);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.tip) << c.row;
    }
    QToolTip::hideText();
    EXPECT_TRUE(list->isElided(list->item(1)));
    EXPECT_FALSE(list->isElided(list->item(0)));
}

TEST(WordText, StopWords)
{
    LookupWindow w;
    struct Case { const char* word; bool valid; };
    // The stop-word test is exact and ignores case: "the", "THIS" and "a" fail, while "the " with
    // its space, the empty text and a two-word text pass.
    for (const Case& c : {Case{"The", false}, Case{"the", false}, Case{"THIS", false}, Case{"a", false},
                          Case{"them", true}, Case{"the ", true}, Case{"", true}, Case{"an apple", true}})
        EXPECT_EQ(lookup::ISValidWord(w.window, QString::fromLatin1(c.word)), c.valid) << c.word;
    // With the English box hidden, a stop word counts as valid.
    w.c().cboEngSearch->hide();
    EXPECT_TRUE(lookup::ISValidWord(w.window, QStringLiteral("the")));
}
