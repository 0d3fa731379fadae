#include "display/EntryRenderer.h"
#include "display/Highlighting.h"
#include "display/WordPickUp.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "lookup/WordSearch.h"
#include "platform/Ansi.h"
#include "platform/RichTextView.h"
#include "support/StartedWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace orvo;
using display::CaretWord;
using display::PickWordAtCaret;
using orvo::testing::PlainMessageRecorder;
using orvo::testing::TestHome;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The started window over the fixture dictionary, searching whole words.
class PickUpWindow : public orvo::testing::StartedWindow {
public:
    PickUpWindow() { programState().SearchMode = kWholeWord; }

    platform::RichTextView& view() { return *window.controls().rtfDisplay; }

    void search(const QString& word)
    {
        c().cboEngSearch->setEditText(word);
        lookup::cmdSearchClick(window);
    }
    // The caret inside the first occurrence of text in the view, then the display's click.
    void clickInside(const QString& text)
    {
        const int at = view().text().indexOf(text);
        ASSERT_GE(at, 0) << text.toStdString() << " not in " << view().text().toStdString();
        view().setSelStart(at + 1);
        display::rtfDisplayClick(window);
    }
};

class WordPickUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.started) << w.plain.messages.join(QLatin1Char('|')).toStdString();
        w.search("dog");
        ASSERT_TRUE(w.view().text().startsWith(u"dog")) << w.view().text().toStdString();
    }
    PickUpWindow w;
};

} // namespace

TEST(PickWordAtCaret, TakesTheWordBeforeTheCaretsSpaceAndStripsItsEnds)
{
    const struct {
        QString text;
        int caret;
        QString word;
        int start;
    } cases[] = {
        {"the cat sat", 5, "cat", 5},
        {"the cat sat", 7, "cat", 5},
        {"the cat sat", 4, "the", 1}, // right after the space: the space is not the word's start
        {"the cat sat", 0, "the", 1},
        {"the cat sat", 8, "cat sat", 5}, // after the last space the scan runs out of spaces
        {"x (rain), y", 4, "rain", 4},
        {"x (rain) y", 4, "rain", 4},
        {"x --rain y", 4, "rain", 5},
        {"x rain). y", 4, "rain", 3},
        {"x -rain- y", 4, "rain-", 4}, // a leading dash goes, the trailing ones are not looked at
        {"x rain.) y", 4, "rain.", 3},  // a full stop goes only as the last character
        {"x ((rain y", 4, "(rain", 4},
        {"x rain: y", 4, "rain", 3},
        {"x " + platform::ansiString({0x97}) + "rain y", 4, "rain", 4},
        {"x rain-- y", 4, "rain", 3},
        {"x (-) y", 4, "", 5},
        {"solo", 2, "solo", 1},
    };
    for (const auto& tc : cases) {
        const CaretWord picked = PickWordAtCaret(tc.text, tc.caret);
        EXPECT_EQ(picked.word, tc.word) << tc.text.toStdString() << " at " << tc.caret;
        EXPECT_EQ(picked.start, tc.start) << tc.text.toStdString() << " at " << tc.caret;
        EXPECT_EQ(picked.length, tc.word.size()) << tc.text.toStdString() << " at " << tc.caret;
    }
}

TEST_F(WordPickUp, EnglishWordFoundByTheWordSearchOpensItsEntry)
{
    w.clickInside("(cat and");
    EXPECT_EQ(w.listed().value(0), u"cat");
    EXPECT_TRUE(w.view().text().startsWith(u"cat")) << w.view().text().toStdString();
    EXPECT_EQ(w.window.state().PickedWord, u"cat");
    EXPECT_EQ(w.window.state().SearchKind, kPickedWordSearch);
    EXPECT_TRUE(w.c().Frame1->isHidden());
    EXPECT_TRUE(w.c().lstMainWords->isEnabled());
    EXPECT_EQ(w.view().selStart(), 0);
    EXPECT_TRUE(w.messageTexts().isEmpty());
}

TEST_F(WordPickUp, EnglishWordNotInTheHeadwordsGoesToTheExtendedSearchAndIsColoured)
{
    w.clickInside("lovers");
    EXPECT_EQ(w.listed(), QStringList{"dog"});
    EXPECT_TRUE(w.window.state().ExtendedTried);
    EXPECT_TRUE(w.messageTexts().isEmpty());
    platform::RichTextView& view = w.view();
    const int at = view.text().indexOf(u"lovers");
    ASSERT_GE(at, 0) << view.text().toStdString();
    view.setSelStart(at);
    view.setSelLength(6);
    EXPECT_EQ(view.selColor(), display::kHighlightColour);
}

TEST_F(WordPickUp, TamilWordSearchesTheTamilEquivalents)
{
    w.clickInside(platform::ansiString({0xEF, 0xA3, 0x8C})); // the dog entry's Tamil word
    EXPECT_FALSE(w.c().cboTamilSearch->isHidden());
    EXPECT_EQ(w.window.state().SearchLanguage, kTamilBox);
    EXPECT_TRUE(w.listed().contains(u"dog")) << w.listed().join(',').toStdString();
    EXPECT_TRUE(w.messageTexts().isEmpty());
}

TEST_F(WordPickUp, WordAcrossTwoFontsIsTamilAndNotFoundEmptiesBothBoxes)
{
    display::RenderEntry(w.window, "<E>xq<T>zw", "");
    w.clickInside("xq");
    EXPECT_FALSE(w.c().cboTamilSearch->isHidden()) << "the mixed word was searched as Tamil";
    EXPECT_EQ(w.messageTexts(), QStringList{frame::interfaceText(frame::Text::WordNotFound)});
    EXPECT_TRUE(programState().WordNotFound);
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_TRUE(w.c().cboEngSearch->currentText().isEmpty());
    EXPECT_TRUE(w.c().cboTamilSearch->currentText().isEmpty());
}

TEST_F(WordPickUp, ClicksThatRunNoSearch)
{
    const QString entry = w.view().text();

    w.clickInside(" a member"); // a one-letter word
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_TRUE(w.c().lstMainWords->isEnabled());
    EXPECT_EQ(w.view().text(), entry);

    w.search("dog");
    w.c().lstMainWords->addItem("extra");
    w.c().lstMainWords->setCurrentRow(1);
    w.view().setSelStart(5);
    w.view().setSelLength(3); // with text selected only the first result is selected again
    display::rtfDisplayClick(w.window);
    EXPECT_EQ(w.listed(), (QStringList{"dog", "extra"}));
    EXPECT_EQ(w.c().lstMainWords->currentRow(), 0);

    const QString shown = w.view().text();
    w.window.state().DisplayMouseDown = true; // the pronunciation press claimed this click
    w.clickInside("lovers");
    EXPECT_FALSE(w.window.state().DisplayMouseDown);
    EXPECT_EQ(w.listed(), (QStringList{"dog", "extra"}));
    EXPECT_EQ(w.view().text(), shown);
    EXPECT_TRUE(w.messageTexts().isEmpty());
}

TEST_F(WordPickUp, MouseClickDoubleClickAndKeysOfTheDisplay)
{
    platform::RichTextView& view = w.view();
    QApplication::processEvents();
    QTextCursor at(view.document());
    at.setPosition(view.text().indexOf(u"Canis") + 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(at).center());
    EXPECT_EQ(w.window.state().PickedWord, u"Canis");
    EXPECT_EQ(w.window.state().SearchKind, kPickedWordSearch);

    view.setSelStart(1);
    view.setSelLength(3);
    display::rtfDisplayDblClick(w.window);
    EXPECT_EQ(view.selLength(), 0);

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_F3); // the shared keys: F3 is the Tamil command
    EXPECT_FALSE(w.c().cboTamilSearch->isHidden());
}
