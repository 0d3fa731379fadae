#include "LookupWindow.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "lookup/ExtendedSearch.h"
#include "platform/Ansi.h"
#include "platform/Fonts.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "platform/Settings.h"
#include "store/DictionaryWriter.h"
#include "support/StartedWindow.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace orvo;
using orvo::testing::PlainMessageRecorder;
using orvo::testing::TestHome;

namespace {

using Rows = QList<std::pair<QString, QString>>; // headword, content; WordID in order

void writeDictionary(const QString& path, const Rows& rows, const QList<QStringList>& subWords = {})
{
    QFile::remove(path);
    store::DictionaryWriter writer(path, platform::databasePassword());
    qint32 id = 0;
    for (const auto& [word, content] : rows)
        writer.addWord(word, content, ++id);
    for (const QStringList& row : subWords)
        writer.addSubWord(row[0], row[1], row[2]);
    writer.setOptions(QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("P"));
    writer.finish();
}

void copyFixture(const QString& path)
{
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVO_BINARY_DIR "/fixtures/fixture.dll"), path));
}

// The started window over the dictionary that install() writes, with the extended search's commands.
class ExtendedWindow : public orvo::testing::StartedWindow {
public:
    explicit ExtendedWindow(const Install& install) : StartedWindow(Setup{install, {}, {}, {}}) {}

    // Alt+E over the given text in the English box, in the given mode.
    void extended(const QString& text, qint16 mode = kWholeWord)
    {
        programState().SearchMode = mode;
        requests.clear();
        // No history: an item equal but for case would replace the typed text when the focus leaves
        // the box for Cancel.
        c().cboEngSearch->clear();
        lookup::runExtendedSearch(window, text);
    }
    // The same from the Tamil box.
    void extendedTamil(const QString& text, qint16 mode)
    {
        programState().SearchMode = mode;
        requests.clear();
        c().cboEngSearch->hide();
        c().cboTamilSearch->show();
        c().cboTamilSearch->setEditText(text);
        lookup::cmdExtendedClick(window);
    }
};

QString countCaption(int n)
{
    return QString::number(n) + QLatin1Char(' ')
        + (n == 1 ? frame::englishText(frame::Text::MatchReturned) : frame::englishText(frame::Text::MatchesReturned));
}

// The Windows-1252 reading of TAM bytes: how the entries store Tamil.
QString tam(std::initializer_list<int> bytes)
{
    return platform::ansiString(bytes);
}

} // namespace

TEST(ExtendedSearch, WholeWordAndPartialAtThePatternsEdges)
{
    // One entry per shape of "cat" in the text; listed in Word order.
    const Rows rows = {
        {"e01paren", "<E>the (cat) sat"},   {"e02tag", "<HEB>x<E>cat is"},       {"e03semi", "<E>a cat;"},
        {"e04dot", "<E>a cat."},            {"e05comma", "<E>one,cat,two"},      {"e06upper", "<E>a CAT."},
        {"e07first", "cat at the start"},   {"e08last", "<E>ends with cat"},     {"e09inner", "<E>concatenate"},
        {"e10plural", "<E>two cats."},      {"e11apostrophe", "<E>the cat's."}, {"e12hyphen", "<E>(cat-like)"},
        {"e13openonly", "<E>a (cat"},       {"e14null", QString()},
    };
    ExtendedWindow w([&](const QString& path) { writeDictionary(path, rows); });
    ASSERT_TRUE(w.started);
    struct Case {
        qint16 mode;
        QStringList listed;
    };
    const Case cases[] = {
        {kWholeWord, {"e01paren", "e02tag", "e03semi", "e04dot", "e05comma", "e06upper"}},
        {kPartial,
         {"e01paren", "e02tag", "e03semi", "e04dot", "e05comma", "e06upper", "e07first", "e08last", "e09inner",
          "e10plural", "e11apostrophe", "e12hyphen", "e13openonly"}},
    };
    for (const bool indexed : {true, false}) {
        lookup::setContentIndexUse(indexed);
        for (const Case& c : cases) {
            w.extended(QStringLiteral("cat"), c.mode);
            EXPECT_EQ(w.listed(), c.listed) << "mode " << c.mode << " indexed " << indexed;
            EXPECT_EQ(w.c().lblCount->text(), countCaption(int(c.listed.size())));
            EXPECT_TRUE(w.messageTexts().isEmpty());
            EXPECT_TRUE(w.c().Frame1->isHidden());
            EXPECT_EQ(orvo::testing::resultKeyTexts(w.window).value(0), c.listed.value(0) + QStringLiteral("%cat"));
        }
    }
}

TEST(ExtendedSearch, ExactHeadwordFirstAndTheCountOfEveryRowStepped)
{
    ExtendedWindow w(copyFixture);
    ASSERT_TRUE(w.started);
    struct Case {
        const char* typed;
        qint16 mode;
        QStringList listed;
        int count;
    };
    const Case cases[] = {
        // spelt otherwise than stored: listed where each pass meets it
        {"Cat", kWholeWord, {"cat", "cat", "dog"}, 3},
        // cat: held back in pass 1, listed first in pass 2, counted in both
        {"cat", kWholeWord, {"cat", "dog"}, 3},
        {"cat", kPartial, {"cat", "catalogue", "dog", "email(1)", "email(2)", "run(2)"}, 7},
        // no headword bank: the homonyms come from the entry text, no derived word is bank
        {"bank", kWholeWord, {"bank(1)", "bank(2)"}, 2},
        // pass 3 adds the numbered derived words; every derived row is counted
        {"runs", kWholeWord, {"run(1)", "run(2)", "run(1)", "run(2)"}, 4},
        // a plain derived word only into an empty list
        {"lookedup", kWholeWord, {"lookup"}, 1},
        {"zzzz", kWholeWord, {}, 0},
    };
    for (const Case& c : cases) {
        w.extended(QString::fromLatin1(c.typed), c.mode);
        EXPECT_EQ(w.listed(), c.listed) << c.typed << " mode " << c.mode;
        EXPECT_EQ(w.c().lblCount->text(), c.count ? countCaption(c.count) : QString()) << c.typed;
        EXPECT_EQ(w.window.state().ResultKeys.size(), c.listed.size()) << c.typed;
        EXPECT_TRUE(w.c().Frame1->isHidden()) << c.typed;
    }
    // Only the search that found nothing reports it.
    EXPECT_EQ(w.messageTexts(), QStringList{QStringLiteral("Word Not Found")});
    EXPECT_EQ(w.window.state().ResultKeys.isEmpty(), true);
}

TEST(ExtendedSearch, StopWordsAndOneLetterWords)
{
    ExtendedWindow w(copyFixture);
    ASSERT_TRUE(w.started);
    // A search that saw its exact headword comes first: the stop word's own headword still leads.
    w.extended(QStringLiteral("cat"));
    w.extended(QStringLiteral("the"));
    const QStringList listed = w.listed();
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed.first(), QStringLiteral("the"));
    EXPECT_GT(listed.size(), 10);
    EXPECT_EQ(listed.count(QStringLiteral("the")), 1);
    EXPECT_TRUE(w.messageTexts().isEmpty());
    EXPECT_TRUE(w.c().Frame1->isHidden());

    // A stop word found nowhere: no message either.
    w.extended(QStringLiteral("was"));
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_TRUE(w.messageTexts().isEmpty());

    // One letter: the command does nothing at all.
    w.extended(QStringLiteral("cat"));
    w.extended(QStringLiteral(" a "));
    EXPECT_EQ(w.listed(), (QStringList{"cat", "dog"}));
    EXPECT_TRUE(w.messageTexts().isEmpty());

    // A one-letter word that the word search does not find: neither results nor a message.
    w.c().cboEngSearch->setEditText(QStringLiteral("q"));
    w.window.commands().search();
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_TRUE(w.messageTexts().isEmpty());
}

TEST(ExtendedSearch, WordSearchFallsBackOnceThenReportsNotFound)
{
    ExtendedWindow w(copyFixture);
    ASSERT_TRUE(w.started);
    w.c().cboEngSearch->setEditText(QStringLiteral("feline"));
    w.window.commands().search();
    EXPECT_EQ(w.listed(), QStringList{QStringLiteral("cat")});
    EXPECT_EQ(orvo::testing::resultKeyTexts(w.window), QStringList{QStringLiteral("cat%feline")});
    EXPECT_EQ(w.c().lblCount->text(), countCaption(1));
    EXPECT_TRUE(w.messageTexts().isEmpty());
    EXPECT_TRUE(w.c().rtfDisplay->text().contains(QStringLiteral("feline mammal")));
    EXPECT_TRUE(w.c().cmdSearch->isEnabled());
    EXPECT_FALSE(w.c().cmdSearch->isDefault());

    w.c().cboEngSearch->setEditText(QStringLiteral("qwertyuiop"));
    w.window.commands().search();
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_EQ(w.messageTexts(), QStringList{QStringLiteral("Word Not Found")});
    EXPECT_TRUE(programState().WordNotFound);
}

TEST(ExtendedSearch, ContentIndexGivesThePlainScansResults)
{
    ExtendedWindow w(copyFixture);
    ASSERT_TRUE(w.started);
    const auto snapshot = [&] {
        return std::make_tuple(w.listed(), orvo::testing::resultKeyTexts(w.window), w.c().lblCount->text(), w.messageTexts());
    };
    const char* words[] = {"cat", "Cat", "bank", "run", "the", "co", "ice cream", "b1", "b?nk", "[c]at", "c*t",
                           "e-mail", "o'clock", "colo", "a\"b", "[cat", "ION"};
    for (const qint16 mode : {kWholeWord, kPartial}) {
        for (const char* word : words) {
            lookup::setContentIndexUse(true);
            w.extended(QString::fromLatin1(word), mode);
            const auto fast = snapshot();
            lookup::setContentIndexUse(false);
            w.extended(QString::fromLatin1(word), mode);
            EXPECT_EQ(fast, snapshot()) << word << " mode " << mode;
        }
    }
    // Tamil words from the Tamil box: the Tamil pattern and the filter of the headword lister.
    const QString tamilWords[] = {tam({0xCC, 0xAC, 0xF9}), tam({0xF5, 0x83, 0x41}), tam({0xAA, 0xEA, 0xA3}), tam({0xE8})};
    for (const qint16 mode : {kWholeWord, kPartial}) {
        for (const QString& word : tamilWords) {
            lookup::setContentIndexUse(true);
            w.extendedTamil(word, mode);
            const auto fast = snapshot();
            lookup::setContentIndexUse(false);
            w.extendedTamil(word, mode);
            EXPECT_EQ(fast, snapshot()) << word.toStdString() << " mode " << mode;
        }
    }
    // The Tamil box's partial search finds cat by its Tamil equivalent.
    lookup::setContentIndexUse(true);
    w.extendedTamil(tam({0xCC, 0xAC, 0xF9}), kPartial);
    EXPECT_EQ(w.listed(), QStringList{QStringLiteral("cat")});
}

TEST(ExtendedSearch, CancelOrEscapeMidPassKeepsWhatWasFound)
{
    Rows rows;
    for (int i = 0; i < 20000; ++i)
        rows.append({QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("<E>a cat here")});
    ExtendedWindow w([&](const QString& path) { writeDictionary(path, rows); });
    ASSERT_TRUE(w.started);

    // Pressed once the list holds something: the pass stops at its next row, the items stay.
    const std::function<void(frame::MainWindow&)> presses[] = {
        [](frame::MainWindow& window) { window.controls().CmdCancel->click(); },
        [](frame::MainWindow& window) {
            window.controls().CmdCancel->setFocus();
            window.setKeyPreview(true);
            QTest::keyClick(window.controls().CmdCancel, Qt::Key_Escape);
        },
    };
    for (const auto& press : presses) {
        // Pressed from inside the pass the moment the 100th item is listed: a pass of 20000 rows can end
        // within one slice of window events on a fast machine, so a press that waits for one may come late.
        bool pressed = false;
        const QMetaObject::Connection watcher =
            QObject::connect(w.c().lstMainWords->model(), &QAbstractItemModel::rowsInserted, [&] {
                if (!pressed && w.c().lstMainWords->count() >= 100) {
                    pressed = true;
                    press(w.window);
                }
            });
        w.extended(QStringLiteral("cat"));
        QObject::disconnect(watcher);
        ASSERT_TRUE(pressed);
        EXPECT_TRUE(w.window.state().SearchCancelled);
        const int n = w.c().lstMainWords->count();
        EXPECT_GE(n, 100);
        EXPECT_LT(n, 20000);
        EXPECT_EQ(w.window.state().ResultKeys.size(), n);
        EXPECT_EQ(w.c().lblCount->text(), countCaption(n));
        EXPECT_TRUE(w.c().Frame1->isHidden());
        EXPECT_TRUE(w.messageTexts().isEmpty());
        EXPECT_TRUE(w.c().cmdSearch->isEnabled());
    }

    // Cancelled before anything was listed: the display says so, no message.
    QTimer::singleShot(0, &w.window, [&] { w.c().CmdCancel->click(); });
    w.extended(QStringLiteral("cat"));
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_EQ(w.c().rtfDisplay->text().trimmed(), QStringLiteral("Search Cancelled ."));
    EXPECT_TRUE(w.messageTexts().isEmpty());
}

TEST(ExtendedSearch, PartialSearchStopsAtTheListsCapacity)
{
    Rows rows;
    for (int i = 0; i < lookup::kResultListCapacity + 5; ++i)
        rows.append({QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("<E>concatenate")});
    ExtendedWindow w([&](const QString& path) { writeDictionary(path, rows); });
    ASSERT_TRUE(w.started);
    w.extended(QStringLiteral("cat"), kPartial);
    EXPECT_EQ(w.c().lstMainWords->count(), lookup::kResultListCapacity);
    EXPECT_EQ(w.window.state().ResultKeys.size(), lookup::kResultListCapacity);
    EXPECT_EQ(w.messageTexts(), QStringList{QStringLiteral("Too many words selected, Cannot add anymore")});
    // The full pass reports 0: nothing counted.
    EXPECT_EQ(w.c().lblCount->text(), QString());
    EXPECT_TRUE(w.c().Frame1->isHidden());
}

TEST(ExtendedSearch, ProgressBarBandsAndLabel)
{
    Rows rows;
    for (int i = 0; i < 3000; ++i)
        rows.append({QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("<E>a cat here")});
    ExtendedWindow w([&](const QString& path) { writeDictionary(path, rows); });
    ASSERT_TRUE(w.started);
    // Seen at the first events after 2,500 rows: the bar is in its slow bands, never past 87.5, and the
    // label carries the row number.
    QTimer watcher;
    watcher.setInterval(0);
    int seenValue = -1;
    QString seenLabel;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (seenValue < 0 && w.c().lstMainWords->count() >= 2500) {
            seenValue = w.c().prgBarWord->value();
            seenLabel = w.c().Label1->text();
        }
    });
    watcher.start();
    w.extended(QStringLiteral("cat"));
    watcher.stop();
    EXPECT_EQ(w.c().lstMainWords->count(), 3000);
    EXPECT_EQ(w.c().prgBarWord->value(), 100); // filled when the rows are done
    if (seenValue >= 0) {
        EXPECT_GE(seenValue, 50);
        EXPECT_LE(seenValue, 88);
        EXPECT_TRUE(seenLabel.startsWith(QStringLiteral("Loading Words "))) << seenLabel.toStdString();
        EXPECT_GE(seenLabel.mid(14).toInt(), 2500) << seenLabel.toStdString();
    }
}

TEST(ExtendedSearch, ProgressCaptionShowsWholeWithItsRowNumber)
{
    Rows rows;
    for (int i = 0; i < 3000; ++i)
        rows.append({QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("<E>a cat here")});
    ExtendedWindow w([&](const QString& path) { writeDictionary(path, rows); });
    ASSERT_TRUE(w.started);
    for (const qint16 language : {qint16(kEnglish), qint16(kTamil)}) {
        programState().InterfaceLanguage = language;
        programState().SearchMode = kWholeWord;
        const QString loading = language == kEnglish ? frame::englishText(frame::Text::LoadingWords)
                                                     : frame::tamilText(frame::Text::LoadingWords);
        w.c().cboEngSearch->clear();
        w.c().cboEngSearch->setFocus();
        w.c().cboEngSearch->setEditText(QStringLiteral("cat"));
        QTest::keyClick(w.c().cboEngSearch, Qt::Key_E, Qt::AltModifier);
        ASSERT_EQ(w.c().lstMainWords->count(), 3000);
        // The caption as the pass left it: the number of the last row read.
        const QString caption = w.c().Label1->text();
        EXPECT_TRUE(caption.startsWith(loading)) << caption.toStdString();
        EXPECT_GE(caption.mid(loading.size()).toInt(), 2999) << caption.toStdString();
        orvo::testing::expectShownWhole(w.c().Label1);

        // The longest caption: the last row of a full dictionary, in the pass's font.
        w.c().Label1->setFont(language == kEnglish ? platform::makeFont(QStringLiteral("Arial"), 9)
                                                   : platform::makeFont(QLatin1String(platform::kTamFamily), 11));
        w.c().Label1->setText(loading + QStringLiteral("159293"));
        orvo::testing::expectShownWhole(w.c().Label1);
    }
}

TEST(ExtendedSearch, ManyCandidatesWalkedInWordOrderGiveThePlainScansResults)
{
    // More candidate rows than the index hands over at once: they are walked in word order instead of
    // sorted, and must come out exactly as the plain scan lists them.
    Rows rows;
    for (int i = 21000; i > 0; --i) {
        const QString content = i % 3 == 0 ? QStringLiteral("<E>a concatenated list")
                              : i % 3 == 1 ? QStringLiteral("<E>the CAT sat")
                                           : QStringLiteral("<E>catalogue (cat)");
        rows.append({QStringLiteral("w%1").arg(i * 7919 % 21001, 5, 10, QLatin1Char('0')), content});
    }
    ExtendedWindow w([&](const QString& path) { writeDictionary(path, rows); });
    ASSERT_TRUE(w.started);
    for (const qint16 mode : {kWholeWord, kPartial}) {
        lookup::setContentIndexUse(true);
        w.extended(QStringLiteral("cat"), mode);
        const QStringList fast = w.listed();
        const QString fastCount = w.c().lblCount->text();
        lookup::setContentIndexUse(false);
        w.extended(QStringLiteral("cat"), mode);
        EXPECT_EQ(fast, w.listed()) << "mode " << mode;
        EXPECT_EQ(fastCount, w.c().lblCount->text()) << "mode " << mode;
        EXPECT_FALSE(fast.isEmpty());
    }
}
