#include "display/EntryRenderer.h"

#include "display/Highlighting.h"
#include "frame/MainWindow.h"
#include "platform/Ansi.h"
#include "platform/Fonts.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"

#include <QFrame>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace orvo::display {

using platform::RichTextView;

namespace {

constexpr quint32 kBlack = 0x000000;
constexpr quint32 kBlue = 0xFF0000; // 0x00BBGGRR
constexpr int kRaisedTwips = 80;    // an "ES" segment
constexpr int kHomonymTwips = 50;   // the homonym number after the headword
// The paragraph's left and right indents: a little air on both sides of the entry.
constexpr int kLeftIndentTwips = 50;
constexpr int kRightIndentTwips = 75;

const QString kArial = QStringLiteral("Arial");

// A tag's style on top of the starting style (10 pt, not bold, not italic, black). font null: the
// font of the segment before stays.
struct TagStyle {
    QStringView tag;
    const char* font;
    double size;
    bool bold;
    bool italic;
    quint32 color;
};

// "EBI", "BI" and "HEIB" are styled as the dictionary's entries were written for: italic, italic, bold.
constexpr TagStyle kTagStyles[] = {
    {u"E", "Arial", 10, false, false, kBlack},
    {u"EB", "Arial", 10, true, false, kBlack},
    {u"IE", "Arial", 10, false, true, kBlack},
    {u"EI", "Arial", 10, false, true, kBlack},
    {u"EBI", "Arial", 10, false, true, kBlack},
    {u"T", platform::kTamFamily, 12, false, false, kBlack},
    {u"TB", platform::kTamFamily, 12, true, false, kBlack},
    {u"TI", platform::kTamFamily, 12, false, false, kBlack},
    {u"HT", platform::kTamFamily, 12, true, false, kBlack},
    {u"HE", "Arial", 10, true, false, kBlue},
    {u"HEB", "Arial", 10, true, false, kBlue},
    {u"HEIB", "Arial", 10, true, false, kBlue},
    {u"HEBI", "Arial", 10, true, true, kBlue},
    {u"I", nullptr, 10, false, true, kBlack},
    {u"BI", nullptr, 10, false, true, kBlack},
    {u"B", nullptr, 10, true, false, kBlack},
};
constexpr TagStyle kPlainStyle = {u"", nullptr, 10, false, false, kBlack};

const TagStyle& styleOf(QStringView tag)
{
    for (const TagStyle& style : kTagStyles)
        if (style.tag == tag)
            return style;
    return kPlainStyle;
}

bool isHeadwordTag(QStringView tag)
{
    return tag == u"HEB" || tag == u"HEIB" || tag == u"HEBI";
}

// The renderer's hand on the insertion style; it sets only what differs, since every setter costs the
// view a format merge. Font, size, weight and slant change only through it while an entry is written,
// so it remembers them; colour and the raised offset are read from the view, because the segment
// writer sets them too.
class Pen {
public:
    explicit Pen(RichTextView& view)
        : view_(view), font_(view.selFontName()), size_(view.selFontSize()), bold_(view.selBold()),
          italic_(view.selItalic())
    {
    }

    void font(const QString& name)
    {
        if (name != font_)
            view_.setSelFontName(font_ = name);
    }
    void size(double points)
    {
        if (points != size_)
            view_.setSelFontSize(size_ = points);
    }
    void bold(bool on)
    {
        if (on != bold_)
            view_.setSelBold(bold_ = on);
    }
    void italic(bool on)
    {
        if (on != italic_)
            view_.setSelItalic(italic_ = on);
    }
    void color(quint32 bgr)
    {
        if (view_.selColor() != bgr)
            view_.setSelColor(bgr);
    }
    void raise(int twips)
    {
        if (view_.selCharOffset() != twips)
            view_.setSelCharOffset(twips);
    }

    void style(const TagStyle& style)
    {
        if (style.font)
            font(QString::fromLatin1(style.font));
        size(style.size);
        bold(style.bold);
        italic(style.italic);
        color(style.color);
    }

private:
    RichTextView& view_;
    QString font_;
    double size_;
    bool bold_;
    bool italic_;
};

// Leading and trailing blanks (spaces only) removed.
QStringView trimSpaces(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.mid(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

bool hasTypographicCode(const QString& segment)
{
    return std::any_of(segment.begin(), segment.end(),
                       [](QChar ch) { return ch.unicode() >= 0xD0 && ch.unicode() <= 0xD5; });
}

// The first occurrence of each typographic code of English text becomes the character it stands for.
void mapTypography(QString& segment)
{
    static const std::pair<unsigned char, unsigned char> kCodes[] = {
        {0xD0, 0x2D}, {0xD1, 0x97}, {0xD4, 0x91}, {0xD5, 0x92}, {0xD2, 0x93}, {0xD3, 0x94},
    };
    for (const auto& [stored, shown] : kCodes) {
        const qsizetype at = segment.indexOf(platform::ansiChar(stored));
        if (at >= 0)
            segment[at] = platform::ansiChar(shown);
    }
}

// The homonym number of the headword: the first of the digits 1 to 9 found in where; the number is the
// character of the list text at that place (where is the list text itself unless the list is empty).
QString homonymNumber(const QString& listText, const QString& where)
{
    for (char digit = '1'; digit <= '9'; ++digit) {
        const qsizetype at = where.indexOf(QLatin1Char(digit));
        if (at >= 0)
            return listText.mid(at, 1);
    }
    return {};
}

bool equalsIgnoringCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void writeHeadword(RichTextView& view, Pen& pen, const QString& segment, const QString& number,
                   HighlightWords& words)
{
    if (equalsIgnoringCase(segment, words.HighlightWord)
        || (segment.endsWith(u',') && equalsIgnoringCase(QStringView(segment).chopped(1), words.HighlightWord)))
        words.HighlightWord = QString::fromLatin1(kHighlightSentinel);

    if (!segment.isEmpty())
        view.setSelText(segment);
    if (number.isEmpty())
        return;
    pen.color(kBlack);
    pen.font(kArial);
    pen.size(8);
    pen.italic(true);
    pen.bold(false);
    pen.raise(kHomonymTwips);
    view.setSelText(QLatin1Char(' ') + number);
    // What follows the number up to the next tag is written like the headword.
    pen.font(kArial);
    pen.size(10);
    pen.italic(false);
    pen.bold(true);
    pen.color(kBlue);
    pen.raise(0);
}

void takeDownProgressPanel(frame::MainControls& c)
{
    c.prgBarWord->setValue(c.prgBarWord->maximum());
    c.tmrProgress->stop();
    c.tmrProgress->setInterval(0);
    c.prgBarWord->setEnabled(false);
    c.prgBarWord->hide();
    c.Frame1->hide();
    c.CmdCancel->hide();
}

} // namespace

void writeSegment(frame::MainWindow& window, const QString& tag, const QString& segment,
                  HighlightWords& words)
{
    if (writeHighlightedSegment(window, tag, segment, words))
        return;
    RichTextView& view = *window.controls().rtfDisplay;
    const int raised = tag == u"ES" ? kRaisedTwips : 0;
    if (view.selCharOffset() != raised)
        view.setSelCharOffset(raised);
    if (segment != u"," && words.HighlightWord == QLatin1String(kHighlightSentinel))
        view.setSelText(QLatin1Char(' ') + segment);
    else if (!segment.isEmpty())
        view.setSelText(segment);
}

void RenderEntry(frame::MainWindow& window, const QString& content, const QString& listText)
{
    frame::MainControls& c = window.controls();
    RichTextView& view = *c.rtfDisplay;
    HighlightWords words;
    chooseHighlightWords(window, content, words);

    view.setText(QString());
    // Every entry starts on the baseline: an earlier entry that ended raised must not lift this one.
    view.setSelCharOffset(0);
    view.setSelIndent(kLeftIndentTwips);
    view.setSelRightIndent(kRightIndentTwips);
    Pen pen(view);

    const bool listEmpty = c.lstMainWords->count() == 0;
    // Positions are plain sizes: a content of any length is walked to its end.
    qsizetype open = content.indexOf(u'<');
    while (open >= 0) {
        const qsizetype close = content.indexOf(u'>', open + 1);
        if (close < 0)
            break; // an unclosed tag ends the entry
        const QStringView tag = QStringView(content).mid(open + 1, close - open - 1);
        open = content.indexOf(u'<', close + 1);
        QString segment = content.mid(close + 1, open < 0 ? -1 : open - close - 1);

        pen.style(styleOf(tag));
        // A lone digit is a homonym number left in the content; the list text gives the shown one.
        if (segment.size() == 1 && segment.front() >= u'0' && segment.front() <= u'9' && tag != u"ES")
            segment.clear();

        const bool headword = isHeadwordTag(tag);
        if (headword)
            writeHeadword(view, pen, segment, homonymNumber(listText, listEmpty ? segment : listText), words);

        if (hasTypographicCode(segment) && view.selFontName() == kArial)
            mapTypography(segment);
        if (segment.isEmpty()) {
            view.setSelText(QStringLiteral(" "));
            continue;
        }
        if (segment.front() == u'.')
            segment.insert(1, QLatin1Char(' '));
        if (!headword)
            writeSegment(window, tag.toString(), segment, words);
        const QStringView trimmed = trimSpaces(segment);
        if (trimmed.endsWith(u',') || trimmed.endsWith(u';') || trimmed.endsWith(u'.'))
            view.setSelText(QStringLiteral(" "));
    }

    if (!trimSpaces(view.text()).endsWith(u'.'))
        view.setSelText(QStringLiteral("."));
    view.setSelStart(0);
    takeDownProgressPanel(c);
}

} // namespace orvo::display
