#pragma once

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace orvo::platform {

// The entry display: a read-only rich-text view that code fills piece by piece.
//
// Positions count characters from 0 and match text() one to one; every TAM glyph is one character.
// A line break is one character and reads back as "\n".
//
// The insertion style is the style last set through the style setters; text written with setSelText
// or setText takes it. Moving the caret or emptying the view does not change it. A style setter with
// text selected also restyles the selected text.
//
// Inserted text is laid out once control returns to the event loop (or the view gets any event), so
// writing thousands of pieces costs one layout, not one per piece.
//
// Text leaves the view as Unicode: a copy (Ctrl+C, the context menu), the X selection and a drag carry
// the selection as plain text and as HTML, with the text of TAM runs turned into Unicode Tamil by the
// converter set with setTamToUnicode (TAM runs name a Unicode Tamil font in the HTML).
class RichTextView : public QTextEdit {
    Q_OBJECT

public:
    using TextConverter = QString (*)(const QString&);
    enum class MousePointer { Default = 0, Arrow = 1, Custom = 99 };
    enum class LoadResult { Loaded, NotFound, Unreadable };

    explicit RichTextView(QWidget* parent = nullptr);

    // The plain text; writing it replaces everything in the insertion style and puts the caret at 0
    // with nothing selected.
    QString text() const;
    void setText(const QString& text);

    int selStart() const;
    void setSelStart(int position);      // clamped to 0..length; clears the selection
    // The same, but the view stays scrolled where it is instead of following the caret.
    void setSelStartKeepingView(int position);
    int selLength() const;
    void setSelLength(int length);       // from selStart, clamped to the end; negative counts as 0
    QString selText() const;
    void setSelText(const QString& text); // replaces the selection; the caret ends after the text

    // With text selected: null when the selection holds more than one font. Otherwise the insertion
    // font.
    QString selFontName() const;
    void setSelFontName(const QString& name);
    // The other style getters give the insertion style, or the first selected character's style.
    double selFontSize() const;          // points
    void setSelFontSize(double points);  // sizes of 0 or less are ignored
    bool selBold() const;
    void setSelBold(bool bold);
    bool selItalic() const;
    void setSelItalic(bool italic);
    quint32 selColor() const;            // 0x00BBGGRR
    void setSelColor(quint32 bgr);       // the top byte is ignored
    int selCharOffset() const;           // twips above the baseline
    void setSelCharOffset(int twips);

    // Indents of the paragraphs at the caret or selection, in twips (negative values count as 0).
    // The first line starts at selIndent, the following lines selHangingIndent further right.
    int selIndent() const;
    void setSelIndent(int twips);
    int selRightIndent() const;
    void setSelRightIndent(int twips);
    int selHangingIndent() const;
    void setSelHangingIndent(int twips);

    // Replaces the content with an HTML document (Windows-1252 unless it declares a Unicode
    // encoding). On failure the content stays as it was.
    LoadResult loadFile(const QString& path);

    MousePointer mousePointer() const { return mousePointer_; }
    void setMousePointer(MousePointer pointer);

    // How text in the TAM font reads as Unicode Tamil; until set it leaves the view as stored.
    void setTamToUnicode(TextConverter converter) { tamToUnicode_ = converter; }
    // The text from..to (positions as above) as a reader sees it: TAM runs as Unicode Tamil, line
    // breaks as "\n".
    QString unicodeText(int from, int to) const;

    // The captions of the context menu's two commands (Copy, Select All), in the interface language,
    // and the font they are drawn in.
    void setMenuCaptions(const QString& copy, const QString& selectAll, const QFont& font);

signals:
    // Button 1 left, 2 right, 4 middle; shift state 1 Shift, 2 Ctrl, 4 Alt added together.
    // Emitted after the caret has moved to the pressed place.
    void mouseDown(int button, int shift, QPoint position);
    // A left press and release in the view that selected nothing: not the release of a double click, nor
    // of a press that dragged out (or extended with Shift) a selection, which is left for copying.
    void clicked();
    void doubleClicked();  // after the view has selected the word
    void gotFocus();
    void keyUp(int keyCode, int shift);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void startBatch();
    void scheduleFinish();
    void finishBatch();
    void takeWidgetCursor();
    int length() const;
    double pixelsPerTwip() const;
    QTextCharFormat withRaise(QTextCharFormat format) const;
    void applyStyle(const QTextCharFormat& change);
    QTextCharFormat shownStyle() const;
    QString familyOf(const QTextCharFormat& format) const;
    void setIndents(int indent, int right, int hanging);
    template <typename F>
    void forEachReadPiece(int from, int to, F&& f) const;

    QTextCursor cursor_;          // caret and selection as the callers see them
    QTextCharFormat insertFormat_; // includes the raised offset in twips as a property
    bool batchOpen_ = false;      // an edit block holds back layout while pieces are written
    bool pending_ = false;        // a batch or a caret change still to be shown
    bool finishQueued_ = false;
    bool syncing_ = false;
    bool leftPressed_ = false;
    bool releaseOfDoubleClick_ = false;
    MousePointer mousePointer_ = MousePointer::Default;
    TextConverter tamToUnicode_ = nullptr;
    QString copyCaption_ = QStringLiteral("Copy");
    QString selectAllCaption_ = QStringLiteral("Select All");
    QFont menuFont_;
};

} // namespace orvo::platform
