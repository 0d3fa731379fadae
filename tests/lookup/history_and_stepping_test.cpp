#include "LookupWindow.h"
#include "frame/ResultItems.h"
#include "lookup/ResultList.h"
#include "lookup/WordSearch.h"
#include "platform/Ansi.h"

#include <gtest/gtest.h>

using namespace orvo;
using orvo::testing::LookupWindow;
using orvo::testing::TestWords;

namespace {

// Headwords wa ... wj besides the standard ones; the history starts as wa (newest) ... wj (oldest).
TestWords historyWords()
{
    TestWords words = orvo::testing::standardWords();
    for (char letter = 'a'; letter <= 'j'; ++letter)
        words.words << QStringLiteral("w") + QLatin1Char(letter);
    return words;
}

QByteArray tenEntries()
{
    QByteArray bytes;
    for (char letter = 'a'; letter <= 'j'; ++letter)
        bytes += QByteArray("w") + letter + "\r\n";
    return bytes;
}

QStringList tenEntriesList()
{
    return QString::fromLatin1(tenEntries()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

TEST(SearchHistory, SearchesMoveToTheTopAndTheOldestDrops)
{
    struct Case {
        const char* typed;
        QStringList expected; // the history after the search
    };
    QStringList ten = tenEntriesList();
    QStringList newBank = QStringList{"bank"} + ten.mid(0, 9);
    QStringList tenthMoved = QStringList{"wj"} + ten.mid(0, 9);
    QStringList sameKey = QStringList{"WA"} + ten.mid(1);
    QStringList sameKeySpelling = QStringList{"w-c"} + QStringList{"wa", "wb"} + ten.mid(3);
    const Case cases[] = {
        {"bank", newBank},         // an eleventh text drops the oldest
        {"wj", tenthMoved},        // the tenth entry moves to the top, ten stay
        {"WA", sameKey},           // the same search in other capitals replaces its entry
        {"w-c", sameKeySpelling},  // ... and so does another spelling of the same key
        {"zzz", ten},              // not found: nothing added
    };
    for (const Case& c : cases) {
        LookupWindow w(historyWords(), {}, tenEntries());
        ASSERT_EQ(w.history(), ten);
        w.enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(w.history(), c.expected) << c.typed;
        w.window.unload();
        const QList<QByteArray> lines = w.home.readFile(QStringLiteral("EnglishList")).split('\n');
        EXPECT_EQ(lines.size() - 1, 10) << c.typed; // ten lines, each ended
    }
}

TEST(SearchHistory, ALongerLoadedHistoryIsNotCut)
{
    QByteArray fifteen = tenEntries() + "x1\r\nx2\r\nx3\r\nx4\r\nx5\r\n";
    LookupWindow w(historyWords(), {}, fifteen);
    w.enter(QStringLiteral("bank"));
    EXPECT_EQ(w.history().size(), 16);
    EXPECT_EQ(w.history().first(), QStringLiteral("bank"));
}

TEST(NextPrevious, StepThroughTheHeadwordsInDictionaryOrder)
{
    // Headwords by WordID: abacus bank1 bank2 cat oclock run1 run2 sundae zebra.
    struct Case {
        const char* start;
        Qt::Key key;
        const char* boxAfter;
        QStringList listedAfter;
        const char* message;
    };
    const Case cases[] = {
        {"bank", Qt::Key_PageDown, "bank2", {"bank(2)"}, nullptr},  // from bank(1): the row after bank1
        {"bank", Qt::Key_PageUp, "abacus", {"abacus"}, nullptr},
        {"run", Qt::Key_PageDown, "run2", {"run(2)"}, nullptr},
        {"cat", Qt::Key_PageUp, "bank2", {"bank(2)"}, nullptr},
        {"zebra", Qt::Key_PageDown, "zebra", {"zebra"}, nullptr}, // the last: nothing changes
        // run(2) is the headword run2; sundae brings the derived words that point to it
        {"ran", Qt::Key_PageDown, "sundae", {"sundae", "ice-cream", "ice cream", "icecream cone", "icecream-cone"},
         nullptr},
        // Before the first headword, and from an item that is no headword and that no derived word
        // points to, the box gets an empty text: the switch to English input empties the list, the
        // search says "No word to search", and the box shows the latest history entry.
        {"abacus", Qt::Key_PageUp, "abacus", {}, "No word to search"},
        {"ice cream", Qt::Key_PageDown, "ice cream", {}, "No word to search"},
    };
    for (const Case& c : cases) {
        LookupWindow w;
        w.enter(QString::fromLatin1(c.start));
        ASSERT_FALSE(w.listed().isEmpty()) << c.start;
        w.requests.clear();
        QTest::keyClick(w.box(), c.key);
        EXPECT_EQ(w.box()->currentText(), QString::fromLatin1(c.boxAfter)) << c.start;
        EXPECT_EQ(w.listed(), c.listedAfter) << c.start;
        EXPECT_EQ(w.messageTexts(), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{})
            << c.start;
        EXPECT_FALSE(programState().SearchInProgress) << c.start;
    }
}

TEST(NextPrevious, ButtonsStepFromTheSelectedItem)
{
    LookupWindow w;
    w.enter(QStringLiteral("bank"));
    w.c().lstMainWords->setCurrentRow(1);
    w.c().cmdnext->click();
    EXPECT_EQ(w.listed(), QStringList{"cat"});
    w.c().cmdprevious->click();
    EXPECT_EQ(w.listed(), QStringList{"bank(2)"});
    EXPECT_EQ(w.c().lstMainWords->currentRow(), 0);
}

TEST(ResultListers, DuplicateDerivedWordsKeepTheLastAndTheirKeys)
{
    TestWords words;
    words.subWords = {{"x", "ran", "run1"}, {"x", "runs", "run2"}, {"x", "ran", "run3"}};
    LookupWindow w(words);
    const int n = lookup::DumpSubWords(w.window, {QStringLiteral("SELECT SubWord, Word, HWord FROM SubWords "
                                                                 "WHERE SubWord = ?"),
                                                  {QStringLiteral("x")}});
    EXPECT_EQ(n, 3);
    EXPECT_EQ(w.listed(), (QStringList{"runs", "ran"}));
    EXPECT_EQ(orvo::testing::resultKeyTexts(w.window), (QStringList{"runs%run2", "ran%run3"}));
}

TEST(ResultListers, ListTextsOfStoredWords)
{
    EXPECT_EQ(lookup::resultListText(QStringLiteral("bank1")), QStringLiteral("bank(1)"));
    EXPECT_EQ(lookup::resultListText(QStringLiteral("bank10")), QStringLiteral("bank1(0)"));
    EXPECT_EQ(lookup::resultListText(QStringLiteral("24-hour")), QStringLiteral("24-hour"));

    // Derived words: the digit test on the trimmed word, plain words as stored; the extended search's
    // lister takes a plain word only into an empty list but counts every row.
    TestWords words;
    words.subWords = {{"co2", " co2 ", "co"}, {"tea", "  tea ", "tea"}, {"cup", "cup", "cup"}};
    LookupWindow w(words);
    const lookup::ListQuery all{QStringLiteral("SELECT SubWord, Word, HWord FROM SubWords"), {}};
    EXPECT_EQ(lookup::DumptoResultSubwords(w.window, all), 3);
    EXPECT_EQ(w.listed(), QStringList{"co(2)"});
    frame::clearResultList(w.window);
    EXPECT_EQ(lookup::DumpSubWords(w.window, all), 3);
    EXPECT_EQ(w.listed(), (QStringList{"co(2)", "  tea ", "cup"}));
}

TEST(ResultListers, ListingStopsAtTheCapacityWithAMessage)
{
    TestWords words;
    for (int i = 0; i < lookup::kResultListCapacity + 4; ++i)
        words.words << QStringLiteral("w%1x").arg(i);
    for (const char* language : {"E", "T"}) {
        orvo::testing::TestHome::Options options;
        options.language = QString::fromLatin1(language);
        LookupWindow w(words, options);
        const int n = lookup::DumptoResult(
            w.window, {QStringLiteral("SELECT word, content, WordID FROM Words ORDER BY WordID"), {}},
            QStringLiteral("w"));
        EXPECT_EQ(n, 0) << language;
        EXPECT_EQ(w.c().lstMainWords->count(), lookup::kResultListCapacity) << language;
        EXPECT_EQ(w.window.state().ResultKeys.size(), lookup::kResultListCapacity) << language;
        EXPECT_EQ(w.window.state().ResultKeys.last().text(), QStringLiteral("w32700x%w")) << language;
        ASSERT_EQ(w.requests.size(), 1) << language;
        EXPECT_EQ(w.requests[0].buttons, 64);
        EXPECT_EQ(w.requests[0].tooltip, QStringLiteral("Orvo Dictionary"));
        if (options.language == QLatin1String("E"))
            EXPECT_EQ(w.requests[0].text, QStringLiteral("Too many words selected, Cannot add anymore"));
        else
            EXPECT_EQ(platform::toAnsi(w.requests[0].text).toHex(' '),
                      QByteArray("47 ac f8 f2 20 aa ea a3 9f e8 9c 2c 20 de 51 20 aa ea a3 9f e8 ac f7 20 e3 9f "
                                 "f8 ba ae f2 a3 b6"));
    }
}
