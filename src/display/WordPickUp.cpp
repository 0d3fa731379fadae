#include "display/WordPickUp.h"

#include "display/EntryOpening.h"
#include "frame/Failures.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/ResultItems.h"
#include "frame/SearchBoxes.h"
#include "frame/Shortcuts.h"
#include "platform/Ansi.h"
#include "platform/Errors.h"
#include "platform/Fonts.h"
#include "platform/Log.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "store/StoreError.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace orvo::display {

using platform::RichTextView;

namespace {

bool isTrailingPunctuation(QChar ch)
{
    return ch == u',' || ch == u';' || ch == u'.' || ch == u'\'' || ch == u':';
}

bool isDash(QChar ch)
{
    return ch == u'-' || ch == platform::ansiChar(0x97);
}

// The word with its place kept in step: every character taken from the front moves the start.
struct Stripper {
    CaretWord& w;

    bool startsWith(QChar ch) const { return !w.word.isEmpty() && w.word.front() == ch; }
    bool endsWith(QChar ch) const { return !w.word.isEmpty() && w.word.back() == ch; }
    bool startsWithDash() const { return !w.word.isEmpty() && isDash(w.word.front()); }
    bool endsWithDash() const { return !w.word.isEmpty() && isDash(w.word.back()); }
    bool endsWithPunctuation() const { return !w.word.isEmpty() && isTrailingPunctuation(w.word.back()); }

    void dropFront()
    {
        w.word.remove(0, 1);
        ++w.start;
        --w.length;
    }
    void dropBack()
    {
        w.word.chop(1);
        --w.length;
    }
    // One dash, and a second one behind it.
    void dropLeadingDashes()
    {
        dropFront();
        if (startsWithDash())
            dropFront();
    }
    void dropTrailingDashes()
    {
        dropBack();
        if (endsWithDash())
            dropBack();
    }
    bool inBrackets() const { return startsWith(u'(') && endsWith(u')'); }
};

void strip(CaretWord& word)
{
    Stripper s{word};
    if (s.endsWithPunctuation()) {
        s.dropBack();
        if (s.inBrackets()) {
            s.dropFront();
            s.dropBack();
        } else if (s.endsWith(u')')) {
            s.dropBack();
        } else if (s.startsWith(u'(')) {
            s.dropFront();
        } else if (s.endsWithPunctuation()) {
            s.dropBack();
        } else if (s.startsWithDash()) {
            s.dropLeadingDashes();
        } else if (s.endsWithDash()) {
            s.dropTrailingDashes();
        }
        return;
    }
    if (s.inBrackets()) {
        s.dropFront();
        s.dropBack();
    } else if (s.startsWith(u'(')) {
        s.dropFront();
    } else if (s.endsWith(u')')) {
        s.dropBack();
    }
    if (s.startsWithDash())
        s.dropLeadingDashes();
    else if (s.endsWithDash())
        s.dropTrailingDashes();
}

void selectFirstResult(QListWidget* list)
{
    if (list->count() > 0)
        list->setCurrentRow(0);
}

// The end of every click: the first result selected, the focus in the search box in use.
void finishClick(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    selectFirstResult(c.lstMainWords);
    frame::searchBoxOf(window, frame::shownSearchBox(window))->setFocus();
    c.lblCount->show();
}

void runClick(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    RichTextView& view = *c.rtfDisplay;

    programState().WordNotFound = false;
    if (state.DisplayMouseDown) {
        state.DisplayMouseDown = false;
        return;
    }
    view.setFocus();
    if (view.selStart() >= view.text().size())
        return finishClick(window);
    c.lblCount->setText(QString());
    if (view.selLength() != 0)
        return finishClick(window);

    frame::clearResultList(window);
    c.lstMainWords->setEnabled(false);
    state.SearchKind = kPickedWordSearch;
    const CaretWord picked = PickWordAtCaret(view.text(), view.selStart());
    state.PickedWord = picked.word;

    // Read over the word itself: a word across two fonts has no one font and counts as Tamil.
    view.setSelStart(picked.start - 1);
    view.setSelLength(picked.length);
    const QString font = view.selFontName();
    const bool tamil = font.isNull() || font.compare(QLatin1String(platform::kTamFamily), Qt::CaseInsensitive) == 0;

    if (picked.word.size() > 1 && window.commands().lookUpPickedWord)
        window.commands().lookUpPickedWord(picked.word, tamil);

    view.setSelStart(0);
    view.setEnabled(true);
    window.unsetCursor();
    c.Frame1->hide();
    c.CmdCancel->hide();
    if (state.NoDirectMatch) {
        state.NoDirectMatch = false;
        openSelectedEntry(window);
    } else {
        selectFirstResult(c.lstMainWords);
    }
    view.setEnabled(true);
    c.lstMainWords->setEnabled(true);
    finishClick(window);
}

} // namespace

CaretWord PickWordAtCaret(const QString& text, int caret)
{
    caret = std::max(caret, 0);
    // Places count from 1: s is the place of the space before the word, 0 the text's start. A space
    // just left of the caret is not taken, so a caret right after a space picks the word before it.
    qsizetype s = 0;
    qsizetype q = 0;
    bool ranOut = false;
    while (q <= caret) {
        const qsizetype space = text.indexOf(u' ', q); // the first space after place q
        if (space < 0) {
            ranOut = true;
            break;
        }
        q = space + 1;
        if (q < caret)
            s = q;
    }
    // Not run out: a space stands after s, the one that ended the scan.
    const qsizetype end = ranOut ? text.size() : text.indexOf(u' ', s);
    CaretWord word{text.mid(s, end - s), int(s + 1), int(end - s)};
    strip(word);
    return word;
}

void rtfDisplayClick(frame::MainWindow& window)
{
    try {
        runClick(window);
    } catch (const platform::RuntimeError& error) {
        platform::logSwallowed("word pick-up", error);
        window.unsetCursor();
        window.controls().rtfDisplay->setMousePointer(RichTextView::MousePointer::Default);
        if (error.number() == platform::kFileNotFound || error.number() == platform::kPathNotFound) {
            if (frame::reportPictureFailure(window, error.number(), error.description()))
                programState().exitCode = 1;
        }
    } catch (const store::StoreError& error) {
        platform::logSwallowed("word pick-up", error);
        window.unsetCursor();
        window.controls().rtfDisplay->setMousePointer(RichTextView::MousePointer::Default);
    }
}

void rtfDisplayDblClick(frame::MainWindow& window)
{
    window.controls().rtfDisplay->setSelLength(0);
}

void connectWordPickUp(frame::MainWindow& window)
{
    RichTextView* view = window.controls().rtfDisplay;
    QObject::connect(view, &RichTextView::clicked, &window, [&window] { rtfDisplayClick(window); });
    QObject::connect(view, &RichTextView::doubleClicked, &window, [&window] { rtfDisplayDblClick(window); });
    // The display's keys are the buttons' shared ones (no Alt+N); key preview is off while it has the
    // focus, which the window itself sees to.
    QObject::connect(view, &RichTextView::keyUp, &window, [&window](int key, int shift) {
        frame::runShortcut(frame::ShortcutFamily::Button, key, shift, window.commands());
    });
}

} // namespace orvo::display
