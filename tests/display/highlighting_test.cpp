#include "display/EntryRenderer.h"
#include "display/Highlighting.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "platform/Ansi.h"
#include "platform/RichTextView.h"

#include <QComboBox>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

using namespace orvo;
using display::kHighlightColour;
using display::kLastPieceColour;
using platform::ansiChar;
using platform::ansiString;

namespace {

constexpr quint32 kBlue = 0xFF0000;
constexpr quint32 kOther = 0x123456; // a colour the writer must leave alone

struct ColourRun {
    QString text;
    quint32 colour;
    bool operator==(const ColourRun&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ColourRun& run)
{
    return out << '"' << run.text.toStdString() << "\" 0x" << std::hex << run.colour << std::dec;
}

// The view's text in runs of one colour, read back through the view over each fragment.
std::vector<ColourRun> colourRuns(platform::RichTextView& view)
{
    std::vector<ColourRun> runs;
    const QString text = view.text();
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            view.setSelStart(it.fragment().position());
            view.setSelLength(it.fragment().length());
            const quint32 colour = view.selColor();
            const QString piece = text.mid(it.fragment().position(), it.fragment().length());
            if (!runs.empty() && runs.back().colour == colour)
                runs.back().text += piece;
            else
                runs.push_back({piece, colour});
        }
    }
    view.setSelStart(0);
    return runs;
}

class Highlighting : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedMode = programState().SearchMode;
        c.cboTamilSearch->hide(); // the English box is the one in use unless a test says otherwise
        state.ExtendedTried = true;
    }
    void TearDown() override { programState().SearchMode = savedMode; }

    // The searched word as a picked word of the display: key, picked word and highlight word alike.
    void searched(const QString& word)
    {
        state.SearchKind = kPickedWordSearch;
        state.SearchKey = word;
        state.PickedWord = word;
        words.HighlightWord = word;
    }

    // One segment written by the segment writer into the emptied view, starting from colour start.
    std::vector<ColourRun> writeOne(const QString& tag, const QString& segment, quint32 start = 0)
    {
        view.setText(QString());
        view.setSelColor(start);
        display::writeSegment(window, tag, segment, words);
        return colourRuns(view);
    }

    frame::MainWindow window;
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    platform::RichTextView& view = *window.controls().rtfDisplay;
    display::HighlightWords words;
    qint16 savedMode = kWholeWord;
};

struct SegmentCase {
    const char* name;
    qint16 mode;
    QString picked;
    QString highlight;
    QString tag;
    QString segment;
    quint32 start; // the colour before the segment
    std::vector<ColourRun> expected;
    QString highlightAfter; // the highlight word once the segment is written
};

TEST_F(Highlighting, SegmentWriterColoursTheSearchedWord)
{
    const QChar em = ansiChar(0x97);
    const std::vector<SegmentCase> cases = {
        {"whole words: cat, stretched to four characters", kWholeWord, "cat", "cat", "E", "a cat, a dog", 0,
         {{"a ", 0}, {"cat,", kHighlightColour}, {" a dog", 0}}, "cat"},
        {"partial: only the match", kPartial, "cat", "cat", "E", "a cat, a dog", 0,
         {{"a ", 0}, {"cat", kHighlightColour}, {", a dog", 0}}, "cat"},
        {"partial: case differs, written unchanged although the position test found it", kPartial, "cat", "Cat",
         "E", "a cat, a dog", kOther, {{"a cat, a dog", kOther}}, "Cat"},
        {"whole words: a longer word is cut but not coloured", kWholeWord, "cat", "cat", "E", "the cat's toy", 0,
         {{"the cat's toy", 0}}, "cat"},
        {"last piece under I: colour 200", kWholeWord, "cat", "cat", "I", "a cat", 0,
         {{"a ", 0}, {"cat", kLastPieceColour}}, "cat"},
        {"a segment without a space is one last piece", kWholeWord, "cat", "cat", "IE", "cat;", 0,
         {{"cat;", kLastPieceColour}}, "cat"},
        {"last piece under E after a word search's list: colour left as it was", kWholeWord, "cat", "cat", "E",
         "cat", kOther, {{"cat", kOther}}, "cat"},
        {"an em dash segment stretches by two and the piece becomes the highlight word", kWholeWord, "cat", "cat",
         "E", em + QStringLiteral("cat, the animal"), 0,
         {{em + QStringLiteral("cat,"), kHighlightColour}, {" the animal", 0}}, em + QStringLiteral("cat,")},
        {"a stretched piece past the segment's end is written to the end and ends the walk", kWholeWord, "dog",
         "dog here", "E", "a dog her", 0, {{"a dog her", 0}}, "dog here"},
    };
    for (const SegmentCase& sc : cases) {
        programState().SearchMode = sc.mode;
        searched(sc.picked);
        words.HighlightWord = sc.highlight;
        state.ExtendedResults = false;
        EXPECT_EQ(writeOne(sc.tag, sc.segment, sc.start), sc.expected) << sc.name;
        EXPECT_EQ(words.HighlightWord, sc.highlightAfter) << sc.name;
    }

    // After the extended search's list the last piece is coloured under E too.
    searched("cat");
    state.ExtendedResults = true;
    EXPECT_EQ(writeOne("E", "a cat"), (std::vector<ColourRun>{{"a ", 0}, {"cat", kLastPieceColour}}));
}

TEST_F(Highlighting, NothingIsColouredWithoutAnExtendedSearchOrWhereTheWordIsAbsent)
{
    programState().SearchMode = kWholeWord;
    searched("cat");
    state.ExtendedTried = false;
    EXPECT_EQ(writeOne("E", "a cat, a dog"), (std::vector<ColourRun>{{"a cat, a dog", 0}}));

    state.ExtendedTried = true;
    EXPECT_EQ(writeOne("E", "the bobcat hunts"), (std::vector<ColourRun>{{"the bobcat hunts", 0}}))
        << "the gate opens on the key's letters, the walk colours whole words only";
    EXPECT_EQ(writeOne("ES", "2"), (std::vector<ColourRun>{{"2", 0}}));
    EXPECT_EQ(view.selCharOffset(), 80) << "a plain segment is written as the renderer writes it";
}

TEST_F(Highlighting, TamilPartialMatchIsColouredOnlyOutsideALongerCluster)
{
    c.cboEngSearch->hide();
    c.cboTamilSearch->show();
    programState().SearchMode = kPartial;
    const QString m = ansiString({0xE8, 0xA3});
    const struct {
        const char* name;
        QString segment;
        std::vector<ColourRun> expected;
    } cases[] = {
        {"preceded by a vowel sign (0xAA): black", ansiChar(0xAA) + m + "x", {{ansiChar(0xAA) + m + "x", 0}}},
        {"at the very start: coloured", m + "x", {{m, kHighlightColour}, {"x", 0}}},
        {"at the start but followed by 0xA3: black", m + ansiChar(0xA3), {{m + ansiChar(0xA3), 0}}},
        {"after a space: coloured", "a " + m + " b", {{"a ", 0}, {m, kHighlightColour}, {" b", 0}}},
    };
    for (const auto& tc : cases) {
        searched(m);
        EXPECT_EQ(writeOne("T", tc.segment), tc.expected) << tc.name;
    }
}

TEST_F(Highlighting, VariantSpellingsOfASearchedPhrase)
{
    const QChar d = ansiChar(0xD0);
    const struct {
        QString word;
        QString content;
        std::optional<QString> expected;
    } cases[] = {
        {"ice cream", "<E>an icecream cone", "icecream"},
        {"ice cream", "<E>an ice-cream cone", "ice-cream"},
        {"ice cream", "<E>an ice--cream cone", "ice--cream"},
        {"ice cream", "<E>an ice" + QString(d) + "-cream cone", "ice--cream"},
        {"ice cream", "<E>an ice" + QString(d) + d + "cream cone", "ice--cream"},
        {"ice cream", "<E>an ice-" + QString(d) + "cream cone", "ice--cream"},
        {"ice-cream", "<E>an icecream cone", "icecream"},
        {"ice-cream", "<E>an ice cream cone", "ice cream"},
        {"ice-cream", "<E>an ice  cream cone", "ice  cream"},
        {"ice cream cone", "<E>an icecream cone", "icecream cone"},
        {"ice cream", "<E>a sundae", std::nullopt},
        {"ice cream", "<E>only ice cream itself", std::nullopt},
        {"cat", "<E>a cat", std::nullopt},
    };
    for (const auto& tc : cases)
        EXPECT_EQ(display::findVariantSpelling(tc.word, tc.content), tc.expected)
            << tc.word.toStdString() << " in " << tc.content.toStdString();
}

TEST_F(Highlighting, IceCreamEntrySpelledIcecreamColoursOnlyThePickedPhrase)
{
    programState().SearchMode = kWholeWord;
    state.SearchKind = kExtendedSearch;
    state.SearchLanguage = kEnglishBox;
    state.SearchKey = "icecream";
    state.ResultKeys = {{"sundae", "ice cream"}};
    state.SelectedResultIndex = 0;
    c.cboEngSearch->setEditText("ice cream");

    display::RenderEntry(window, "<HEB>sundae<E> with icecream;<E> an ice cream dish", "sundae");

    EXPECT_EQ(state.PickedWord, u"ice cream");
    const std::vector<ColourRun> expected = {{"sundae", kBlue},
                                       {" with icecream;  an ", 0},
                                       {"ice cream", kHighlightColour},
                                       {" dish.", 0}};
    EXPECT_EQ(colourRuns(view), expected);
}

TEST_F(Highlighting, HeadwordEqualToTheWordSpacesThePlainSegmentsAfterIt)
{
    state.SearchKind = kPickedWordSearch;
    state.SearchKey = "cat";
    state.ResultKeys = {{"cat", "cat"}};
    state.SelectedResultIndex = 0;
    c.cboEngSearch->setEditText("cat");

    display::RenderEntry(window, "<HEB>cat,<E>a pet<E>,<E>kept", "cat");

    EXPECT_EQ(view.text(), u"cat,  a pet,  kept.");
    const std::vector<ColourRun> expected = {{"cat, ", kBlue}, {" a pet,  kept.", 0}};
    EXPECT_EQ(colourRuns(view), expected) << "the sentinel matches no later segment";
}

TEST_F(Highlighting, ChoosingTheWordsWritesAnEmptySearchBoxBack)
{
    state.SearchKind = kExtendedSearch;
    state.ResultKeys = {{"dog", " cat "}};
    state.SelectedResultIndex = 0;

    state.SearchLanguage = kEnglishBox;
    display::HighlightWords english;
    display::chooseHighlightWords(window, "<E>a cat", english);
    EXPECT_EQ(english.HighlightWord, u"cat");
    EXPECT_EQ(c.cboEngSearch->currentText(), u"cat");

    c.cboEngSearch->hide();
    c.cboTamilSearch->show();
    state.SearchLanguage = kTamilBox;
    c.cboTamilSearch->setEditText(" typed ");
    display::HighlightWords tamil;
    display::chooseHighlightWords(window, "<T>x", tamil);
    EXPECT_EQ(tamil.HighlightWord, u"typed") << "the Tamil box's own text is the word";
    EXPECT_EQ(state.PickedWord, u"typed");

    state.ResultKeys.clear(); // a selected index without its key
    display::HighlightWords none;
    display::chooseHighlightWords(window, "<T>x", none);
    EXPECT_EQ(none.HighlightWord, u"typed");
}

} // namespace
