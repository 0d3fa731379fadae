#include "display/Highlighting.h"

#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/SearchBoxes.h"
#include "platform/Ansi.h"
#include "platform/RichTextView.h"
#include "store/JetPattern.h"
#include "store/LookupKey.h"

#include <QComboBox>

#include <algorithm>

namespace orvo::display {

using platform::RichTextView;

namespace {

// Places count from 1, as the walk below is written: the place of needle in text at or after place
// from, 0 when it is not there (nor anywhere when from lies beyond the text).
qsizetype placeOf(QStringView text, QStringView needle, qsizetype from = 1)
{
    from = std::max<qsizetype>(from, 1);
    if (from > text.size())
        return 0;
    const qsizetype at = text.indexOf(needle, from - 1);
    return at < 0 ? 0 : at + 1;
}

QString trimSpaces(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

QString lowTrimmed(const QString& text)
{
    return trimSpaces(text).toLower();
}

QChar storedDash()
{
    return platform::ansiChar(0xD0); // shown as "-" in English text
}

QChar emDash()
{
    return platform::ansiChar(0x97);
}

void write(RichTextView& view, const QString& text)
{
    if (!text.isEmpty())
        view.setSelText(text);
}

void colour(RichTextView& view, quint32 bgr)
{
    if (view.selColor() != bgr)
        view.setSelColor(bgr);
}

// Whether a segment may hold the searched word at all: one of its words is the search key, or its
// key holds the highlight word's key, or the two keys are of one length.
bool gateOpens(const QString& segment, const QString& searchKey, const QString& highlightWord)
{
    const QString key = store::lookupKey(searchKey);
    const QString lowered = segment.toLower();
    for (const QString& word : lowered.split(u' '))
        if (store::lookupKey(word).compare(key, Qt::CaseInsensitive) == 0)
            return true;
    const QString segmentKey = store::lookupKey(segment);
    const QString highlightKey = store::lookupKey(highlightWord);
    return segmentKey.contains(highlightKey) || segmentKey.size() == highlightKey.size();
}

bool isWordForm(const QString& t, const QString& word)
{
    return t == word || t == word + u',' || t == word + u';';
}

// The last piece may also carry the em dash that opens a segment.
bool isLastPieceForm(const QString& t, const QString& word)
{
    return isWordForm(t, word) || isWordForm(t, emDash() + word);
}

// Whole words: the segment goes out piece by piece, each a word with its trailing space. The first
// piece that reaches the searched word's place is cut to the highlight word's length (plus the
// comma or full stop after it), so that a word followed by punctuation is still coloured.
void walkWholeWords(frame::MainWindow& window, const QString& tag, const QString& segment, qsizetype pos,
                    HighlightWords& words)
{
    RichTextView& view = *window.controls().rtfDisplay;
    const QString picked = lowTrimmed(window.state().PickedWord);
    const qsizetype length = segment.size();
    qsizetype p = 1;
    qsizetype sp = placeOf(segment, u" ");
    bool more = true;
    bool stretched = false;
    const auto rest = [&] { return p > length ? QString() : segment.mid(p - 1); };

    while (sp != 0) {
        more = false;
        QString piece = segment.mid(p - 1, sp - p + 1);
        if (sp >= pos && !stretched && piece != words.HighlightWord) {
            const qsizetype size = words.HighlightWord.size();
            if (segment.front() == emDash()) {
                piece = segment.mid(p - 1, size + 2);
                sp = p + size + 1;
                words.HighlightWord = piece;
            } else {
                piece = segment.mid(p - 1, size + 1);
                sp = p + size;
            }
            stretched = true;
        }
        p = sp + 1;
        sp = placeOf(segment, u" ", p); // a stretched piece past the end leaves nothing to walk
        const QString t = lowTrimmed(piece);
        colour(view, isWordForm(t, lowTrimmed(words.HighlightWord)) || isWordForm(t, picked) ? kHighlightColour : 0);
        if (sp == 0 && !rest().isEmpty())
            more = true;
        write(view, piece);
    }
    if (!more)
        return;
    const QString piece = rest();
    const QString t = lowTrimmed(piece);
    if (isLastPieceForm(t, lowTrimmed(words.HighlightWord)) || isLastPieceForm(t, picked)) {
        if (window.state().ExtendedResults || (tag != u"E" && tag != u"EB"))
            colour(view, kLastPieceColour);
    } else {
        colour(view, 0);
    }
    write(view, piece);
}

// Partial matches: the first occurrence of the highlight word, case as it stands. Tamil text colours
// it only where it is not part of a longer glyph cluster.
void writePartial(frame::MainWindow& window, const QString& segment, const QString& highlightWord)
{
    RichTextView& view = *window.controls().rtfDisplay;
    const qsizetype q = placeOf(segment, highlightWord);
    if (q == 0) {
        write(view, segment);
        return;
    }
    colour(view, 0);
    write(view, segment.left(q - 1));
    const QString match = segment.mid(q - 1, highlightWord.size());
    bool coloured = true;
    if (frame::shownSearchBox(window) == kTamilBox) {
        using platform::ansiChar;
        const QString pattern = QStringLiteral("*[!(") + ansiChar(0xAC) + QStringLiteral("),(") + ansiChar(0xAA)
                                + QStringLiteral("),(") + ansiChar(0xAB) + QStringLiteral(")]") + match
                                + QStringLiteral("[!(") + ansiChar(0xA3) + QStringLiteral(")]*");
        coloured = store::JetPattern::like(QLatin1Char(' ') + segment + QLatin1Char(' '), pattern, Qt::CaseSensitive);
    }
    if (coloured)
        colour(view, kHighlightColour);
    write(view, match);
    colour(view, 0);
    write(view, segment.mid(q - 1 + match.size()));
}

} // namespace

std::optional<QString> findVariantSpelling(const QString& word, const QString& content)
{
    QString variant = word;
    qsizetype p = 1;
    const auto found = [&] { return content.contains(variant); };
    const auto insertAt = [&](QChar ch) {
        variant.insert(p - 1, ch);
        p = placeOf(variant, QStringView(&ch, 1), p);
        return found();
    };

    if (variant.contains(u'-')) {
        variant.remove(u' ');
        variant.remove(u'_');
        for (qsizetype at; (at = placeOf(variant, u"-", p)) != 0;) {
            p = at;
            variant.remove(p - 1, 1);
            if (found())
                return variant;
        }
        if (insertAt(u' ') || insertAt(u' '))
            return variant;
    } else if (variant.contains(u' ')) {
        variant.remove(u'_');
        for (qsizetype at; (at = placeOf(variant, u" ", p)) != 0;) {
            p = at;
            variant.remove(p - 1, 1);
            if (found())
                return variant;
        }
        if (insertAt(u'-') || insertAt(u'-'))
            return variant;
    } else {
        return std::nullopt;
    }

    // The two characters at p are now two spaces or two hyphens; try the stored dash pairs there.
    const QChar dash = storedDash();
    const std::pair<QString, QChar> pairs[] = {
        {QString(dash) + QLatin1Char('-'), dash}, {QString(dash) + dash, dash}, {QLatin1Char('-') + QString(dash), QLatin1Char('-')}};
    for (const auto& [pair, anchor] : pairs) {
        variant.replace(p - 1, 2, pair);
        p = placeOf(variant, QStringView(&anchor, 1), p);
        if (found()) {
            variant.replace(p - 1, 2, QStringLiteral("--")); // as the entry shows the stored dash
            return variant;
        }
    }
    return std::nullopt;
}

void chooseHighlightWords(frame::MainWindow& window, const QString& content, HighlightWords& words)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    const bool englishBox = frame::shownSearchBox(window) == kEnglishBox;
    const qsizetype index = state.SelectedResultIndex;
    const ResultKey resultKey = index >= 0 && index < state.ResultKeys.size() ? state.ResultKeys[index] : ResultKey();

    QString matchVariant;
    bool variantFound = false;
    if (englishBox) {
        state.PickedWord = trimSpaces(c.cboEngSearch->currentText());
        matchVariant = state.PickedWord;
        if (state.PickedWord.contains(u' ') || state.PickedWord.contains(u'-') || resultKey.text().contains(u'_')) {
            if (const std::optional<QString> variant = findVariantSpelling(state.PickedWord, content)) {
                matchVariant = *variant;
                variantFound = true;
            }
        }
    }

    state.PickedWord = trimSpaces(resultKey.source);
    if (state.PickedWord.isEmpty())
        state.PickedWord = matchVariant;

    if (state.SearchKind == kPickedWordSearch) {
        words.HighlightWord = state.PickedWord;
    } else if (state.SearchLanguage == kEnglishBox) {
        words.HighlightWord = state.PickedWord;
        if (!c.cboEngSearch->currentText().isEmpty())
            state.PickedWord = trimSpaces(c.cboEngSearch->currentText());
        else
            c.cboEngSearch->setEditText(state.PickedWord);
    } else if (state.SearchLanguage == kTamilBox) {
        matchVariant = state.PickedWord;
        if (!c.cboTamilSearch->currentText().isEmpty())
            state.PickedWord = trimSpaces(c.cboTamilSearch->currentText());
        else
            c.cboTamilSearch->setEditText(state.PickedWord);
        words.HighlightWord = state.PickedWord;
    }
    if (variantFound)
        words.HighlightWord = matchVariant;
}

bool writeHighlightedSegment(frame::MainWindow& window, const QString& tag, const QString& segment,
                             HighlightWords& words)
{
    const WindowState& state = window.state();
    if (!state.ExtendedTried || !gateOpens(segment, state.SearchKey, words.HighlightWord))
        return false;

    qsizetype pos = 0;
    if (frame::shownSearchBox(window) == kEnglishBox)
        pos = placeOf(segment.toLower(), state.PickedWord.toLower());
    else
        pos = placeOf(segment, words.HighlightWord);
    if (pos == 0)
        return false;

    if (programState().SearchMode == kWholeWord)
        walkWholeWords(window, tag, segment, pos, words);
    else
        writePartial(window, segment, words.HighlightWord);
    return true;
}

} // namespace orvo::display
