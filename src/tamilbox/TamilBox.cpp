#include "tamilbox/TamilBox.h"

#include "frame/FrameCommands.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/ResultItems.h"
#include "platform/Ansi.h"
#include "platform/Fonts.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/RichTextView.h"
#include "tamil/KeyBoard.h"
#include "tamil/TamConverter.h"
#include "tamilbox/KeyboardWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QValidator>
#include <memory>

namespace orvo::tamilbox {

using namespace orvo::platform;
using tamil::LineEditTarget;
using tamil::TransliterateKey;
using tamil::clearOpenConsonant;
using tamil::unicodeToTam;

namespace {

// TAM text only: Unicode Tamil from an input method, a paste or a drop becomes TAM glyphs, and
// characters no TAM byte can hold are dropped, so the search sees what the user sees.
QString tamText(const QString& text)
{
    QString tam = unicodeToTam(text);
    tam.removeIf([](QChar ch) { return ansiByte(ch) < 0; });
    return tam;
}

class TamValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const QString converted = tamText(input);
        if (converted != input) {
            pos = int(tamText(input.left(pos)).size());
            input = converted;
            // The glyphs before the caret are no longer the keyboard's own.
            clearOpenConsonant();
        }
        return Acceptable;
    }
};

// The box's selected glyphs leave the program as Unicode Tamil: plain text, and HTML naming a Unicode
// Tamil font.
QMimeData* unicodeMimeData(const QString& tam)
{
    const QString text = tamil::tamToUnicode(tam);
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><span style=\"font-family:%1;\">%2"
                                 "</span></body></html>")
                      .arg(QLatin1String(kUnicodeTamilFamilies), text.toHtmlEscaped()));
    return data;
}

void putSelection(QLineEdit* edit, QClipboard::Mode mode)
{
    if (!edit->hasSelectedText() || (mode == QClipboard::Selection && !QGuiApplication::clipboard()->supportsSelection()))
        return;
    QGuiApplication::clipboard()->setMimeData(unicodeMimeData(edit->selectedText()), mode);
}

void copySelection(QLineEdit* edit)
{
    putSelection(edit, QClipboard::Clipboard);
}

void cutSelection(QLineEdit* edit)
{
    copySelection(edit);
    if (edit->hasSelectedText())
        edit->del();
}

// The editor's own copying writes the stored glyphs: the X selection it sets when the user selects, and
// the clipboard its menu's Copy and Cut fill, are put right once it has done so.
class TamilEditorEvents : public QObject {
public:
    explicit TamilEditorEvents(QLineEdit* edit) : QObject(edit), edit_(edit)
    {
        edit->installEventFilter(this);
        // A selection the user makes (with the keys as well as the mouse); one the program makes while
        // the box is not in use leaves the X selection alone.
        connect(edit, &QLineEdit::selectionChanged, this, [this] {
            const QWidget* focus = QApplication::focusWidget();
            if (focus == edit_ || focus == edit_->parentWidget())
                QTimer::singleShot(0, edit_, [edit = edit_] { putSelection(edit, QClipboard::Selection); });
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, edit_, [edit = edit_] { putSelection(edit, QClipboard::Selection); });
        } else if (event->type() == QEvent::ContextMenu) {
            // The editor's own menu; its Copy or Cut has put the stored glyphs on the clipboard when it
            // returns, and they are put right at once.
            const QString selected = edit_->selectedText();
            QClipboard* clipboard = QGuiApplication::clipboard();
            std::unique_ptr<QMenu> menu(edit_->createStandardContextMenu());
            menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            if (!selected.isEmpty() && clipboard->text() == selected)
                clipboard->setMimeData(unicodeMimeData(selected), QClipboard::Clipboard);
            return true;
        }
        return false;
    }

private:
    QLineEdit* edit_;
};

// The character a key press types, as its ANSI code; -1 when it types none or no single ANSI one.
int typedCode(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() != 1)
        return -1;
    return ansiByte(text.at(0));
}

class TamilBoxEvents : public QObject {
public:
    explicit TamilBoxEvents(frame::MainWindow& window)
        : QObject(&window), window_(window)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Tab and Shift+Tab move the focus: they neither clear the result nor type.
            return !isFocusKey(*key) && keyDown(*key);
        }
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                keyUp(keyCode(*key), shiftState(*key));
        }
        return false;
    }

private:
    QComboBox* box() const { return window_.controls().cboTamilSearch; }

    // Key down, then the key press of the character it types; true when the box must not see the key.
    bool keyDown(const QKeyEvent& event)
    {
        frame::MainControls& c = window_.controls();
        WindowState& state = window_.state();
        int key = keyCode(event);
        const int shift = shiftState(event);
        state.ComboKeyNavigation = isNavigationKey(key);
        bool swallow = false;
        if (key == kKeyPageUp) {
            frame::runCommand(window_.commands().previous);
            key = 0;
            swallow = true;
        } else if (key == kKeyPageDown) {
            frame::runCommand(window_.commands().next);
            key = 0;
            swallow = true;
        } else if (key == kKeyReturn) {
            cboTamilSearchClick(window_);
            programState().SearchInProgress = false;
        } else if (shift == 0) {
            c.rtfDisplay->setText(QString());
            frame::clearResultList(window_);
            c.lblCount->setText(QString());
        }
        if (window_.isUnloaded())
            return true;

        QLineEdit* edit = box()->lineEdit();
        if (edit->text().size() == state.TamilTextLength && edit->cursorPosition() != state.TamilSelStart)
            clearOpenConsonant();
        if ((key >= 35 && key <= 40) || key == kKeyDelete)
            clearOpenConsonant();
        if (swallow)
            return true;
        if (key == kKeyReturn) {
            // The box's own Enter would search a second time through its list.
            TransliterateKey(*target(), kKeyReturn);
            return true;
        }
        return keyPress(event, shift);
    }

    bool keyPress(const QKeyEvent& event, int shift)
    {
        // Alt keys are the shortcuts, run on key up; they never type.
        if (shift & kAltMask)
            return !event.text().isEmpty();
        // Copy and Cut give Unicode Tamil.
        if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut)) {
            if (event.matches(QKeySequence::Cut))
                cutSelection(box()->lineEdit());
            else
                copySelection(box()->lineEdit());
            return true;
        }
        // Ctrl keys are the box's own commands (paste, undo), not typing.
        if (shift & kCtrlMask) {
            if (!event.text().isEmpty())
                clearOpenConsonant();
            return false;
        }
        if (event.text().isEmpty())
            return false;
        const int code = typedCode(event);
        auto edit = target();
        if (code < 0) {
            // Unicode Tamil from a Tamil keyboard of the system.
            edit->insertText(event.text());
            clearOpenConsonant();
            return true;
        }
        const qint16 back = TransliterateKey(*edit, qint16(code));
        if (back == code)
            return false;
        if (back != 0)
            edit->insertText(QString(ansiChar(uchar(back))));
        return true;
    }

    void keyUp(int key, int shift)
    {
        WindowState& state = window_.state();
        if (isNavigationKey(key))
            state.ComboKeyNavigation = false;
        runShortcut(frame::ShortcutFamily::TamilBox, key, shift, window_.commands());
        if (window_.isUnloaded())
            return;
        QLineEdit* edit = box()->lineEdit();
        state.TamilTextLength = qint16(edit->text().size());
        state.TamilSelStart = qint16(edit->cursorPosition());
    }

    std::unique_ptr<LineEditTarget> target() const
    {
        return std::make_unique<LineEditTarget>(box()->lineEdit());
    }

    frame::MainWindow& window_;
};

} // namespace

void cboTamilSearchClick(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    ProgramState& program = programState();
    if (!program.SearchInProgress) {
        clearOpenConsonant();
        frame::showEntryDisplay(window);
        if (window.state().ComboKeyNavigation)
            return;
        frame::runCommand(window.commands().search);
        if (window.isUnloaded())
            return;
    }
    if (program.WordNotFound) {
        program.WordNotFound = false;
        return;
    }
    if (c.cboTamilSearch->count() > 0) {
        c.cboTamilSearch->setCurrentIndex(0);
        c.cboTamilSearch->setEditText(c.cboTamilSearch->itemText(0));
    }
    program.SearchInProgress = false;
}

void connectTamilInput(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    window.commands().closeKeyboard = [&window] { unloadKeyboardWindow(window); };
    window.commands().toggleKeyboard = [&window] {
        toggleKeyboardWindow(window);
        window.activateWindow();
        window.controls().cboTamilSearch->setFocus();
    };

    c.cboTamilSearch->setValidator(new TamValidator(c.cboTamilSearch));
    QObject::connect(c.cboTamilSearch, &QComboBox::activated, &window, [&window] { cboTamilSearchClick(window); });
    QObject::connect(c.cboTamilSearch, &QComboBox::editTextChanged, &window,
                     [&window] { frame::showEntryDisplay(window); });
    c.cboTamilSearch->installEventFilter(new TamilBoxEvents(window));
    new TamilEditorEvents(c.cboTamilSearch->lineEdit());
}

} // namespace orvo::tamilbox
