#include "display/EntryRenderer.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "platform/Ansi.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "platform/Settings.h"
#include "store/DictionaryWriter.h"
#include "store/LookupKey.h"
#include "support/StartedWindow.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace orvo;
using display::RenderEntry;
using platform::RichTextView;
using platform::ansiString;

namespace {

constexpr quint32 kBlue = 0xFF0000;

struct Style {
    QString font;
    double size = 10;
    bool bold = false;
    bool italic = false;
    quint32 color = 0;
    int raised = 0;
    bool operator==(const Style&) const = default;
};

struct Piece {
    QString text;
    Style style;
    bool operator==(const Piece&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Piece& run)
{
    return out << '"' << run.text.toStdString() << "\" " << run.style.font.toStdString() << ' '
               << run.style.size << (run.style.bold ? " bold" : "") << (run.style.italic ? " italic" : "")
               << " colour 0x" << std::hex << run.style.color << std::dec << " raised " << run.style.raised;
}

// The view's text in runs of one style: boundaries from the document's fragments, each style read
// back through the view's own getters over a selection of the run.
std::vector<Piece> runsOf(RichTextView& view)
{
    std::vector<std::pair<int, int>> spans;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            spans.emplace_back(it.fragment().position(), it.fragment().length());
    std::vector<Piece> runs;
    const QString text = view.text();
    for (const auto& [from, length] : spans) {
        view.setSelStart(from);
        view.setSelLength(length);
        const Style style{view.selFontName(), view.selFontSize(), view.selBold(), view.selItalic(),
                          view.selColor(), view.selCharOffset()};
        if (!runs.empty() && runs.back().style == style)
            runs.back().text += text.mid(from, length);
        else
            runs.push_back({text.mid(from, length), style});
    }
    view.setSelStart(0);
    return runs;
}

const QString kArial = QStringLiteral("Arial");
const QString kTam = QStringLiteral("TAM_Aniezhai");

Style arial(double size = 10, bool bold = false, bool italic = false, quint32 color = 0, int raised = 0)
{
    return {kArial, size, bold, italic, color, raised};
}

Style tam(double size = 12, bool bold = false, bool italic = false)
{
    return {kTam, size, bold, italic, 0, 0};
}

const Style kHeadword = arial(10, true, false, kBlue);
const Style kHomonym = arial(8, false, true, 0, 50);

struct RenderCase {
    const char* name;
    QString content;
    QString listText;
    std::vector<Piece> expected;
};

class EntryRendering : public ::testing::Test {
protected:
    frame::MainWindow window;
    frame::MainControls& c = window.controls();
    RichTextView& view = *window.controls().rtfDisplay;
};

TEST_F(EntryRendering, WritesEachTaggedSegmentInItsStyle)
{
    const QString quoted = ansiString({0xD2, 'y', 'e', 's', 0xD3});
    const QString mapped = ansiString({0x93, 'y', 'e', 's', 0x94});
    const std::vector<RenderCase> cases = {
        {"no tag shows only the full stop", "cat and dog", "", {{".", arial()}}},
        {"text before the first tag and an unclosed tag are not shown", "junk<E>cat<EB",
         "", {{"cat.", arial()}}},
        {"a lone digit under N becomes one space", "<E>cat<N>1", "", {{"cat .", arial()}}},
        {"longer numbers and other digits stay", "<E>cat<N>0<N>12", "", {{"cat 12.", arial()}}},
        {"a lone digit under ES stays, raised 80 twips", "<E>x<ES>2", "",
         {{"x", arial()}, {"2.", arial(10, false, false, 0, 80)}}},
        // Also: the previous case ended raised, and the next entry still starts on the baseline.
        {"bank(2): bold blue headword, raised homonym number, bold blue after it", "<HEB>bank,<E>a slope",
         "bank(2)",
         {{"bank,", kHeadword}, {" 2", kHomonym}, {" ", kHeadword}, {"a slope.", arial()}}},
        {"24-hour: the first digit 1-9 anywhere in the list text is the number", "<HEB>24-hour<E> a day",
         "24-hour", {{"24-hour", kHeadword}, {" 2", kHomonym}, {" a day.", arial()}}},
        {"headword without a digit in the list text has no number", "<HEBI>run<E> to go", "run",
         {{"run", arial(10, true, true, kBlue)}, {" to go.", arial()}}},
        {"quotes mapped once per Arial segment; a kept Arial font maps too", "<E>" + quoted + quoted
             + "<I> " + quoted,
         "", {{mapped + quoted, arial()}, {" " + mapped + ".", arial(10, false, true)}}},
        {"the same bytes in Tamil are glyphs", "<T>" + quoted + "<I>" + quoted, "",
         {{quoted, tam()}, {quoted + ".", tam(10, false, true)}}},
        {"dashes and single quotes", "<E>" + ansiString({'a', 0xD0, 'b', 0xD1, 'c', 0xD4, 'd', 0xD5, 0xD0}),
         "", {{ansiString({'a', '-', 'b', 0x97, 'c', 0x91, 'd', 0x92, 0xD0, '.'}), arial()}}},
        {"the font name carries over to I", "<T>abc<I>def", "", {{"abc", tam()}, {"def.", tam(10, false, true)}}},
        {"an entry ending with a full stop gets no second one", "<E>ends here.", "",
         {{"ends here. ", arial()}}},
        {"the closing stop takes the last segment's style", "<E>a<EB>b", "",
         {{"a", arial()}, {"b.", arial(10, true)}}},
        {"a space after , and ; even when one is there", "<E>one,<E>two;<E>three, <E>four", "",
         {{"one, two; three,  four.", arial()}}},
        {"a segment starting with . gets a space after it", "<E>a<E>.b", "", {{"a. b.", arial()}}},
        {"EBI and BI are italic only, HEIB bold only", "<EBI>x<E> <BI>y<HEIB>z", "",
         {{"x", arial(10, false, true)}, {" ", arial()}, {"y", arial(10, false, true)},
          {"z.", arial(10, true, false, kBlue)}}},
        {"TB, TI and HT", "<TB>a<TI>b<HT>c", "", {{"a", tam(12, true)}, {"b", tam()}, {"c.", tam(12, true)}}},
        {"an unknown tag keeps the font and resets the rest", "<HE>a<XY>b", "",
         {{"a", kHeadword}, {"b.", arial()}}},
        // The highlight word starts empty, so an empty headword equals it: from then on every segment
        // but a lone comma is written with a space in front.
        {"after the sentinel, segments get a space in front", "<HEB><E>a<E>,<E>b", "",
         {{" ", kHeadword}, {" a,  b.", arial()}}},
    };
    c.lstMainWords->addItem("an item"); // with a list, the homonym digit comes from the list text
    for (const RenderCase& rc : cases) {
        view.setSelFontName(kArial); // the font name a rendering starts with is the view's last one
        RenderEntry(window, rc.content, rc.listText);
        EXPECT_EQ(runsOf(view), rc.expected) << rc.name;
    }
}

TEST_F(EntryRendering, WithAnEmptyListTheHomonymDigitIsLookedForInTheHeadword)
{
    RenderEntry(window, "<HEB>bank<E> x", "bank(3)");
    EXPECT_EQ(view.text(), u"bank x.");
    c.lstMainWords->addItem("bank(3)");
    RenderEntry(window, "<HEB>bank<E> x", "bank(3)");
    EXPECT_EQ(view.text(), u"bank 3 x.");
}

TEST_F(EntryRendering, ContentLongerThan32767CharactersRendersWhole)
{
    const QString body(40000, u'a');
    RenderEntry(window, "<E>" + body + "<EB>tail<E>" + body, "");
    const std::vector<Piece> expected = {{body, arial()}, {"tail", arial(10, true)}, {body + ".", arial()}};
    EXPECT_EQ(runsOf(view), expected);
}

TEST_F(EntryRendering, StartsFreshIndentsTheEntryPutsTheCaretAtTheTopAndTakesDownTheProgressPanel)
{
    view.setText("an earlier entry");
    c.Frame1->show();
    c.prgBarWord->setEnabled(true);
    c.prgBarWord->show();
    c.prgBarWord->setRange(0, 50);
    c.prgBarWord->setValue(10);
    c.CmdCancel->show();
    c.tmrProgress->start(1000);

    RenderEntry(window, "<E>cat", "cat");

    EXPECT_EQ(view.text(), u"cat.");
    EXPECT_EQ(view.selStart(), 0);
    EXPECT_EQ(view.selIndent(), 50);
    EXPECT_EQ(view.selRightIndent(), 75);
    EXPECT_TRUE(c.Frame1->isHidden());
    EXPECT_TRUE(c.prgBarWord->isHidden());
    EXPECT_FALSE(c.prgBarWord->isEnabled());
    EXPECT_EQ(c.prgBarWord->value(), 50);
    EXPECT_TRUE(c.CmdCancel->isHidden());
    EXPECT_FALSE(c.tmrProgress->isActive());
    EXPECT_EQ(c.tmrProgress->interval(), 0);
}

// The started window over a small dictionary; its list opens entries.
class EntryOpening : public ::testing::Test {
protected:
    static void writeRows(const QString& path)
    {
        QFile::remove(path);
        store::DictionaryWriter writer(path, platform::databasePassword());
        writer.addWord("BANK1", "<E>the wrong row", 1);
        writer.addWord("bank1", "<HEB>bank<E> a river side", 2);
        writer.addWord("bank2", "<HEB>bank<E> money", 3);
        writer.addWord("icecream", "<HEB>ice-cream<E> cold", 4);
        writer.setOptions(QStringLiteral("E"), QStringLiteral("N"), QStringLiteral("P"));
        writer.finish();
    }
    void SetUp() override
    {
        ASSERT_TRUE(started.started) << started.plain.messages.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    orvo::testing::StartedWindow started{orvo::testing::StartedWindow::Setup{writeRows, {}, {}, {}}};
    frame::MainWindow& window = started.window;
    frame::MainControls& c = window.controls();
    RichTextView& view = *window.controls().rtfDisplay;
};

TEST_F(EntryOpening, SelectingAnItemOpensTheRowSpeltExactlyLikeItsKey)
{
    c.lstMainWords->addItems({"cat", "bank(1)", "bank(2)"});
    view.hide();
    c.Frame1->show();
    c.lstMainWords->setCurrentRow(1);
    EXPECT_EQ(view.text(), u"bank 1 a river side.");
    EXPECT_FALSE(view.isHidden());
    EXPECT_TRUE(c.Frame1->isHidden());
    EXPECT_EQ(window.state().SelectedResultIndex, 1);
    EXPECT_TRUE(c.cboEngSearch->hasFocus());

    c.lstMainWords->setCurrentRow(2);
    EXPECT_EQ(view.text(), u"bank 2 money.");
    EXPECT_EQ(window.state().SelectedResultIndex, 2);

    // Clicking the item that is already current opens it again.
    view.setText("something else");
    const QRect item = c.lstMainWords->visualItemRect(c.lstMainWords->item(2));
    QTest::mouseClick(c.lstMainWords->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(view.text(), u"bank 2 money.");

    // Emptying the list opens nothing.
    c.lstMainWords->clear();
    EXPECT_EQ(view.text(), u"bank 2 money.");
}

TEST_F(EntryOpening, AMissingRowLeavesTheViewEmptyAndTheFocusWhereItIs)
{
    c.lstMainWords->addItems({"bank(1)", "Bank(1)", "cat"});
    c.lstMainWords->setCurrentRow(0);
    c.lstMainWords->setFocus();
    window.state().SelectedResultIndex = 0;
    for (int row : {1, 2}) { // Bank1 is found only by a comparison that ignores case
        c.lstMainWords->setCurrentRow(row);
        EXPECT_EQ(view.text(), u"") << row;
        EXPECT_EQ(window.state().SelectedResultIndex, 0) << row;
        EXPECT_TRUE(c.lstMainWords->hasFocus()) << row;
    }
}

TEST_F(EntryOpening, ADatabaseFailureLeavesTheViewAsItWas)
{
    programState().DictionaryDb = store::Database();
    c.lstMainWords->addItem("bank(1)");
    view.setText("an earlier entry");
    c.lstMainWords->setCurrentRow(0);
    EXPECT_EQ(view.text(), u"an earlier entry");
}

TEST_F(EntryOpening, TheTamilBoxGetsTheFocusInTamilSearches)
{
    window.state().SearchLanguage = kTamilBox;
    c.cboTamilSearch->show();
    c.lstMainWords->addItem("ice-cream");
    c.lstMainWords->setCurrentRow(0);
    EXPECT_EQ(view.text(), u"ice-cream cold.");
    EXPECT_TRUE(c.cboTamilSearch->hasFocus());
}

} // namespace
