#include "lookup/EnglishBox.h"

#include "frame/FrameCommands.h"
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/ResultItems.h"
#include "lookup/NextPrevious.h"
#include "lookup/PickedWordSearch.h"
#include "lookup/WordSearch.h"
#include "platform/Keys.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "store/LookupKey.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace orvo::lookup {

using namespace orvo::platform;
using frame::clearResultList;

namespace {

// Key down in the English box; true when the key is swallowed.
bool englishBoxKeyDown(frame::MainWindow& window, int key, int shift)
{
    frame::MainControls& c = window.controls();
    WindowState& state = window.state();
    state.ComboKeyNavigation = isNavigationKey(key);
    if (key == kKeyPageUp) {
        cmdpreviousClick(window);
        return true;
    }
    if (key == kKeyPageDown) {
        cmdnextClick(window);
        return true;
    }
    if (key == kKeyReturn) {
        cboEngSearchClick(window);
        programState().SearchInProgress = false;
        return true;
    }
    if (shift == 0) {
        c.rtfDisplay->setText(QString());
        clearResultList(window);
        c.lblCount->setText(QString());
    }
    return false;
}

void englishBoxKeyUp(frame::MainWindow& window, int key, int shift)
{
    if (isNavigationKey(key))
        window.state().ComboKeyNavigation = false;
    runShortcut(frame::ShortcutFamily::EnglishBox, key, shift, window.commands());
}

// Key events of the English box, and the focus and key events of the result list.
class LookupEvents : public QObject {
public:
    explicit LookupEvents(frame::MainWindow& window)
        : QObject(&window), window_(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const frame::MainControls& c = window_.controls();
        const QEvent::Type type = event->type();
        if (watched == c.lstMainWords) {
            if (type == QEvent::FocusIn) {
                QFont font = c.lstMainWords->font();
                font.setBold(true);
                c.lstMainWords->setFont(font);
            } else if (type == QEvent::KeyRelease) {
                const auto* key = static_cast<QKeyEvent*>(event);
                runShortcut(frame::ShortcutFamily::ResultList, keyCode(*key), shiftState(*key),
                            window_.commands());
            }
            return false;
        }
        if (type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isFocusKey(*key))
                return false;
            const int shift = shiftState(*key);
            if (englishBoxKeyDown(window_, keyCode(*key), shift))
                return true;
            // Alt with a key is a command, never typing (AltGr comes with Ctrl).
            return (shift & kAltMask) && !(shift & kCtrlMask) && key->key() != Qt::Key_Alt;
        }
        if (type == QEvent::KeyRelease) {
            // Taken here: the box would hand the release to its editor, which gives it back to the box.
            const auto* key = static_cast<QKeyEvent*>(event);
            englishBoxKeyUp(window_, keyCode(*key), shiftState(*key));
            return true;
        }
        return false;
    }

private:
    frame::MainWindow& window_;
};

// The history update of one box: the key decides whether the text is already there.
void putOnTop(QComboBox* box, bool upperCaseKeys)
{
    const auto keyOf = [upperCaseKeys](const QString& text) {
        const QString key = store::lookupKey(text);
        return upperCaseKeys ? key.toUpper() : key;
    };
    const QString text = box->currentText();
    const QString key = keyOf(text);
    int same = -1;
    for (int i = 0; i < 10 && i < box->count(); ++i) {
        if (keyOf(box->itemText(i)) == key) {
            same = i;
            break;
        }
    }
    // Reordering the list must not change the box's text.
    const QSignalBlocker blocker(box);
    if (same < 0 && box->count() == 10)
        box->removeItem(9);
    box->insertItem(0, text);
    if (same >= 0)
        box->removeItem(same + 1);
    box->setCurrentIndex(0);
    box->setEditText(text);
}

} // namespace

void cboEngSearchClick(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    ProgramState& program = programState();
    if (!program.SearchInProgress) {
        frame::showEntryDisplay(window);
        if (window.state().ComboKeyNavigation)
            return;
        cmdSearchClick(window);
        if (window.isUnloaded())
            return;
    }
    if (program.WordNotFound) {
        program.WordNotFound = false;
        return;
    }
    if (c.cboEngSearch->count() > 0) {
        c.cboEngSearch->setCurrentIndex(0);
        c.cboEngSearch->setEditText(c.cboEngSearch->itemText(0));
    }
    program.SearchInProgress = false;
}

void cmdClearClick(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    c.cboEngSearch->setEditText(QString());
    c.cboTamilSearch->setEditText(QString());
    c.rtfDisplay->setText(QString());
    clearResultList(window);
    c.lblCount->setText(QString());
    (window.state().SearchLanguage == kEnglishBox ? c.cboEngSearch : c.cboTamilSearch)->setFocus();
}

void UpdateSearchHistory(frame::MainWindow& window)
{
    if (programState().WordNotFound)
        return;
    const frame::MainControls& c = window.controls();
    if (c.lstMainWords->count() == 0)
        return;
    if (window.state().SearchLanguage == kEnglishBox)
        putOnTop(c.cboEngSearch, true);
    else if (window.state().SearchLanguage == kTamilBox)
        putOnTop(c.cboTamilSearch, false);
}

void connectLookup(frame::MainWindow& window)
{
    frame::MainControls& c = window.controls();
    frame::Commands& commands = window.commands();
    commands.search = [&window] { cmdSearchClick(window); };
    commands.clear = [&window] { cmdClearClick(window); };
    commands.next = [&window] { cmdnextClick(window); };
    commands.previous = [&window] { cmdpreviousClick(window); };
    commands.lookUpPickedWord = [&window](const QString& word, bool tamil) { lookUpPickedWord(window, word, tamil); };
    commands.focusSearchBox = [&window] {
        const frame::MainControls& controls = window.controls();
        (window.state().SearchLanguage == kEnglishBox ? controls.cboEngSearch : controls.cboTamilSearch)->setFocus();
    };

    QObject::connect(c.cmdSearch, &PictureButton::clicked, &window, [&window] { window.commands().search(); });
    QObject::connect(c.cmdClear, &PictureButton::clicked, &window, [&window] { window.commands().clear(); });
    QObject::connect(c.cmdnext, &PictureButton::clicked, &window, [&window] { window.commands().next(); });
    QObject::connect(c.cmdprevious, &PictureButton::clicked, &window, [&window] { window.commands().previous(); });

    QObject::connect(c.cboEngSearch, &QComboBox::activated, &window, [&window] { cboEngSearchClick(window); });
    QObject::connect(c.cboEngSearch, &QComboBox::editTextChanged, &window, [&window] {
        if (!programState().SearchInProgress)
            frame::showEntryDisplay(window);
    });

    // The box's editor has the box as its focus proxy: every key reaches the box first.
    auto* events = new LookupEvents(window);
    c.cboEngSearch->installEventFilter(events);
    c.lstMainWords->installEventFilter(events);
}

} // namespace orvo::lookup
