#include "platform/RichTextView.h"

#include "platform/AccessibleText.h"
#include "platform/Ansi.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace orvo::platform {

namespace {

// The raised offset is kept in twips on the format: Qt's own baseline offset is a percentage of the
// font's height and would not read back exactly.
constexpr int kOffsetTwips = QTextFormat::UserProperty + 1;
constexpr double kTwipsPerInch = 1440.0;

// Sets our members for the span of one call and tells the cursor signals that the change is ours.
class Guard {
public:
    explicit Guard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Guard() { flag_ = old_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& flag_;
    bool old_;
};

// Calls f(format, from, to) for each run of one format inside [start, end).
template <typename F>
void forEachRun(const QTextDocument* doc, int start, int end, F&& f)
{
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = fragment.position();
            const int to = from + fragment.length();
            if (to <= start)
                continue;
            if (from >= end)
                return;
            if (!f(fragment.charFormat(), std::max(from, start), std::min(to, end)))
                return;
        }
    }
}

int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The view's own pointer over clickable words: a small magnifying glass, hot spot in the lens.
QCursor magnifierCursor()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(11.5, 11.5);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::white, 5));
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(centre, 8, 8);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 8, 8);
    p.end();
    return QCursor(picture, 11, 11);
}

QColor colorFromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 bgrFromFormat(const QTextCharFormat& format)
{
    if (format.foreground().style() == Qt::NoBrush)
        return 0;
    const QColor c = format.foreground().color();
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

// Windows-1252 unless the document declares UTF by a byte-order mark or its charset.
QString decodeHtml(const QByteArray& bytes)
{
    std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
    if (!encoding) {
        const QByteArray head = bytes.left(2048).toLower();
        if (head.contains("charset=utf-8") || head.contains("charset=\"utf-8"))
            encoding = QStringConverter::Utf8;
    }
    if (encoding) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(bytes);
    }
    return platform::fromAnsi(bytes);
}

// A reader is given the view's text as the user reads it: TAM runs as Unicode Tamil.
QAccessibleInterface* viewAccessible(const QString&, QObject* object)
{
    auto* view = qobject_cast<RichTextView*>(object);
    if (!view)
        return nullptr;
    ConvertedTextAccessible::Source source;
    source.length = [view] { return view->document()->characterCount() - 1; };
    source.readAs = [view](int from, int to) { return view->unicodeText(from, to); };
    source.caret = [view] { return view->textCursor().position(); };
    source.selection = [view] {
        const QTextCursor cursor = view->textCursor();
        return qMakePair(cursor.selectionStart(), cursor.selectionEnd());
    };
    source.select = [view](int anchor, int position) {
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    };
    source.characterRect = [view](int position) {
        QTextCursor cursor(view->document());
        cursor.setPosition(position);
        const QRect inViewport = view->cursorRect(cursor);
        return QRect(view->viewport()->mapTo(view, inViewport.topLeft()), inViewport.size());
    };
    source.positionAt = [view](const QPoint& point) {
        return view->cursorForPosition(view->viewport()->mapFrom(view, point)).position();
    };
    source.readOnly = true;
    source.multiLine = true;
    return new ConvertedTextAccessible(view, QAccessible::EditableText, std::move(source));
}

} // namespace

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(viewAccessible), true);
    Q_UNUSED(accessibleInstalled)
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setUndoRedoEnabled(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    setFont(font);

    cursor_ = QTextCursor(document());
    insertFormat_.setFontFamilies(QStringList{font.family()});
    insertFormat_.setFontPointSize(10);
    insertFormat_.setFontWeight(QFont::Normal);
    insertFormat_.setFontItalic(false);
    insertFormat_.setForeground(QColor(Qt::black));
    setMousePointer(MousePointer::Default);

    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextView::takeWidgetCursor);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextView::takeWidgetCursor);
}

// --- batching -----------------------------------------------------------------------------------

void RichTextView::startBatch()
{
    if (!batchOpen_) {
        cursor_.beginEditBlock();
        batchOpen_ = true;
    }
    scheduleFinish();
}

void RichTextView::scheduleFinish()
{
    pending_ = true;
    if (finishQueued_)
        return;
    finishQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            finishQueued_ = false;
            finishBatch();
        },
        Qt::QueuedConnection);
}

// Lays out what was written and shows the caller's caret and selection in the widget.
void RichTextView::finishBatch()
{
    if (!pending_ || syncing_)
        return;
    Guard guard(syncing_);
    pending_ = false;
    if (batchOpen_) {
        batchOpen_ = false;
        cursor_.endEditBlock();
    }
    setTextCursor(cursor_);
}

// The user moved the caret or selected text.
void RichTextView::takeWidgetCursor()
{
    if (!syncing_)
        cursor_ = textCursor();
}

bool RichTextView::event(QEvent* event)
{
    finishBatch();
    return QTextEdit::event(event);
}

bool RichTextView::viewportEvent(QEvent* event)
{
    finishBatch();
    return QTextEdit::viewportEvent(event);
}

// --- text and selection -------------------------------------------------------------------------

int RichTextView::length() const
{
    return document()->characterCount() - 1;
}

QString RichTextView::text() const
{
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return raw;
}

void RichTextView::setText(const QString& text)
{
    Guard guard(syncing_);
    startBatch();
    cursor_.select(QTextCursor::Document);
    cursor_.removeSelectedText();
    cursor_.setBlockFormat(QTextBlockFormat());
    cursor_.insertText(text, insertFormat_);
    cursor_.setPosition(0);
}

int RichTextView::selStart() const
{
    return cursor_.selectionStart();
}

void RichTextView::setSelStart(int position)
{
    cursor_.setPosition(std::clamp(position, 0, length()));
    scheduleFinish();
}

void RichTextView::setSelStartKeepingView(int position)
{
    finishBatch(); // anything still pending is shown the usual way first
    const int across = horizontalScrollBar()->value();
    const int down = verticalScrollBar()->value();
    cursor_.setPosition(std::clamp(position, 0, length()));
    Guard guard(syncing_);
    setTextCursor(cursor_);
    horizontalScrollBar()->setValue(across);
    verticalScrollBar()->setValue(down);
}

int RichTextView::selLength() const
{
    return cursor_.selectionEnd() - cursor_.selectionStart();
}

void RichTextView::setSelLength(int count)
{
    const int start = selStart();
    cursor_.setPosition(start);
    cursor_.setPosition(start + std::clamp(count, 0, length() - start), QTextCursor::KeepAnchor);
    scheduleFinish();
}

QString RichTextView::selText() const
{
    return text().mid(selStart(), selLength());
}

void RichTextView::setSelText(const QString& text)
{
    Guard guard(syncing_);
    startBatch();
    cursor_.insertText(text, insertFormat_);
}

// --- character style ----------------------------------------------------------------------------

double RichTextView::pixelsPerTwip() const
{
    return logicalDpiY() / kTwipsPerInch;
}

// Qt raises text by a percentage of the font's height (ascent + descent), so the percentage for a
// fixed distance depends on the font: 80 twips are 4 pt whatever the size.
QTextCharFormat RichTextView::withRaise(QTextCharFormat format) const
{
    const int twips = format.intProperty(kOffsetTwips);
    if (twips == 0) {
        format.clearProperty(kOffsetTwips);
        format.clearProperty(QTextFormat::TextBaselineOffset);
        return format;
    }
    const QFontMetricsF metrics(format.font().resolve(document()->defaultFont()), this);
    const qreal height = metrics.ascent() + metrics.descent();
    if (height > 0)
        format.setBaselineOffset(100.0 * twips * pixelsPerTwip() / height);
    return format;
}

void RichTextView::applyStyle(const QTextCharFormat& change)
{
    insertFormat_.merge(change);
    insertFormat_ = withRaise(insertFormat_);
    if (!cursor_.hasSelection())
        return;

    struct Run {
        int from, to;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    forEachRun(document(), cursor_.selectionStart(), cursor_.selectionEnd(),
               [&](QTextCharFormat format, int from, int to) {
                   format.merge(change);
                   runs.push_back({from, to, withRaise(format)});
                   return true;
               });
    Guard guard(syncing_);
    startBatch();
    QTextCursor editor(document());
    for (const Run& run : runs) {
        editor.setPosition(run.from);
        editor.setPosition(run.to, QTextCursor::KeepAnchor);
        editor.setCharFormat(run.format);
    }
}

// The style the getters report: the insertion style, or that of the first selected character.
QTextCharFormat RichTextView::shownStyle() const
{
    QTextCharFormat shown = insertFormat_;
    if (cursor_.hasSelection())
        forEachRun(document(), cursor_.selectionStart(), cursor_.selectionEnd(),
                   [&](const QTextCharFormat& format, int, int) {
                       shown = format;
                       return false;
                   });
    return shown;
}

QString RichTextView::familyOf(const QTextCharFormat& format) const
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        return families.first();
    return format.font().resolve(document()->defaultFont()).family();
}

QString RichTextView::selFontName() const
{
    if (!cursor_.hasSelection())
        return familyOf(insertFormat_);
    QString name;
    bool first = true;
    bool mixed = false;
    forEachRun(document(), cursor_.selectionStart(), cursor_.selectionEnd(),
               [&](const QTextCharFormat& format, int, int) {
                   const QString family = familyOf(format);
                   if (first) {
                       name = family;
                       first = false;
                   } else if (family != name) {
                       mixed = true;
                   }
                   return !mixed;
               });
    return mixed ? QString() : name;
}

void RichTextView::setSelFontName(const QString& name)
{
    QTextCharFormat change;
    change.setFontFamilies(QStringList{name});
    // TAM glyph codes must never be drawn from another font's Latin letters.
    change.setFontStyleStrategy(platform::isTamFamily(name) ? QFont::NoFontMerging : QFont::PreferDefault);
    applyStyle(change);
}

double RichTextView::selFontSize() const
{
    return shownStyle().font().resolve(document()->defaultFont()).pointSizeF();
}

void RichTextView::setSelFontSize(double points)
{
    if (points <= 0)
        return;
    QTextCharFormat change;
    change.setFontPointSize(points);
    applyStyle(change);
}

bool RichTextView::selBold() const
{
    return shownStyle().fontWeight() >= QFont::DemiBold;
}

void RichTextView::setSelBold(bool bold)
{
    QTextCharFormat change;
    change.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    applyStyle(change);
}

bool RichTextView::selItalic() const
{
    return shownStyle().fontItalic();
}

void RichTextView::setSelItalic(bool italic)
{
    QTextCharFormat change;
    change.setFontItalic(italic);
    applyStyle(change);
}

quint32 RichTextView::selColor() const
{
    return bgrFromFormat(shownStyle());
}

void RichTextView::setSelColor(quint32 bgr)
{
    QTextCharFormat change;
    change.setForeground(colorFromBgr(bgr));
    applyStyle(change);
}

int RichTextView::selCharOffset() const
{
    return shownStyle().intProperty(kOffsetTwips);
}

void RichTextView::setSelCharOffset(int twips)
{
    QTextCharFormat change;
    change.setProperty(kOffsetTwips, twips);
    applyStyle(change);
}

// --- paragraph indents --------------------------------------------------------------------------

// The first line starts at the indent, the rest a hanging indent further right: Qt's left margin
// holds both and a negative first-line indent takes the hanging part back.
int RichTextView::selIndent() const
{
    const QTextBlockFormat block = cursor_.blockFormat();
    return qRound((block.leftMargin() + block.textIndent()) / pixelsPerTwip());
}

int RichTextView::selHangingIndent() const
{
    return qRound(-cursor_.blockFormat().textIndent() / pixelsPerTwip());
}

int RichTextView::selRightIndent() const
{
    return qRound(cursor_.blockFormat().rightMargin() / pixelsPerTwip());
}

void RichTextView::setIndents(int indent, int right, int hanging)
{
    indent = std::max(indent, 0);
    right = std::max(right, 0);
    hanging = std::max(hanging, 0);
    QTextBlockFormat change;
    change.setLeftMargin((indent + hanging) * pixelsPerTwip());
    change.setTextIndent(-hanging * pixelsPerTwip());
    change.setRightMargin(right * pixelsPerTwip());
    Guard guard(syncing_);
    startBatch();
    cursor_.mergeBlockFormat(change);
}

void RichTextView::setSelIndent(int twips)
{
    setIndents(twips, selRightIndent(), selHangingIndent());
}

void RichTextView::setSelRightIndent(int twips)
{
    setIndents(selIndent(), twips, selHangingIndent());
}

void RichTextView::setSelHangingIndent(int twips)
{
    setIndents(selIndent(), selRightIndent(), twips);
}

// --- file -----------------------------------------------------------------------------------------

RichTextView::LoadResult RichTextView::loadFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return LoadResult::NotFound;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return LoadResult::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return LoadResult::Unreadable;

    finishBatch();
    Guard guard(syncing_);
    document()->setHtml(decodeHtml(bytes));
    cursor_ = QTextCursor(document());
    scheduleFinish();
    return LoadResult::Loaded;
}

// --- text leaving the view -----------------------------------------------------------------------

// Calls f(format, text) for each run of one format inside [from, to), its text as read (TAM as
// Unicode), and f(no format, "\n") for each line break between paragraphs in the range.
template <typename F>
void RichTextView::forEachReadPiece(int from, int to, F&& f) const
{
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start >= end)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QString piece = fragment.text().mid(start - fragment.position(), end - start);
            f(&format, tamToUnicode_ && isTamFamily(familyOf(format)) ? tamToUnicode_(piece) : piece);
        }
        const int lineBreak = block.position() + block.length() - 1;
        if (lineBreak >= from && lineBreak < to && block.next().isValid())
            f(nullptr, QStringLiteral("\n"));
    }
}

QString RichTextView::unicodeText(int from, int to) const
{
    QString text;
    forEachReadPiece(from, to, [&](const QTextCharFormat*, const QString& piece) { text += piece; });
    return text;
}

QMimeData* RichTextView::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    if (!selection.hasSelection())
        return data;
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    data->setText(unicodeText(from, to));

    // The runs as styled spans; Tamil names Unicode Tamil fonts, since the TAM font means nothing
    // outside this program.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
    forEachReadPiece(from, to, [&](const QTextCharFormat* format, const QString& piece) {
        if (!format) {
            html += QStringLiteral("<br>");
            return;
        }
        const QString family = familyOf(*format);
        QString style = QStringLiteral("font-family:%1;")
                            .arg(isTamFamily(family) ? QLatin1String(kUnicodeTamilFamilies)
                                                     : QStringLiteral("'%1'").arg(family));
        if (format->fontWeight() >= QFont::DemiBold)
            style += QStringLiteral("font-weight:bold;");
        if (format->fontItalic())
            style += QStringLiteral("font-style:italic;");
        style += QStringLiteral("color:%1;").arg(format->foreground().color().name());
        if (format->intProperty(kOffsetTwips) > 0)
            style += QStringLiteral("vertical-align:super;");
        html += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, piece.toHtmlEscaped());
    });
    html += QStringLiteral("</body></html>");
    data->setHtml(html);
    return data;
}

void RichTextView::setMenuCaptions(const QString& copy, const QString& selectAll, const QFont& font)
{
    copyCaption_ = copy;
    selectAllCaption_ = selectAll;
    menuFont_ = font;
}

void RichTextView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.setFont(menuFont_);
    QAction* copyAction = menu.addAction(copyCaption_, this, &QTextEdit::copy);
    copyAction->setEnabled(textCursor().hasSelection());
    menu.addAction(selectAllCaption_, this, &QTextEdit::selectAll);
    menu.exec(event->globalPos());
}

// --- pointer and events -------------------------------------------------------------------------

void RichTextView::setMousePointer(MousePointer pointer)
{
    mousePointer_ = pointer;
    switch (pointer) {
    case MousePointer::Default: viewport()->setCursor(Qt::IBeamCursor); break;
    case MousePointer::Arrow: viewport()->setCursor(Qt::ArrowCursor); break;
    case MousePointer::Custom: viewport()->setCursor(magnifierCursor()); break;
    }
}

void RichTextView::mousePressEvent(QMouseEvent* event)
{
    releaseOfDoubleClick_ = false;
    leftPressed_ = event->button() == Qt::LeftButton;
    QTextEdit::mousePressEvent(event);
    event->accept(); // every button press is the view's, reported below
    emit mouseDown(mouseButtonCode(event->button()), platform::shiftState(event->modifiers()),
                   event->position().toPoint());
}

void RichTextView::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = leftPressed_ && !releaseOfDoubleClick_ && !textCursor().hasSelection()
        && viewport()->rect().contains(event->position().toPoint());
    leftPressed_ = false;
    releaseOfDoubleClick_ = false;
    if (click)
        emit clicked();
}

void RichTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    leftPressed_ = false;
    releaseOfDoubleClick_ = true;
    emit doubleClicked();
}

void RichTextView::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    emit gotFocus();
}

void RichTextView::keyReleaseEvent(QKeyEvent* event)
{
    QTextEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat())
        emit keyUp(platform::keyCode(*event), platform::shiftState(*event));
}

} // namespace orvo::platform
