// What leaves the running window: copied and selected text, and what a screen reader is given. Tamil
// must leave as Unicode, never as the TAM glyph codes the program stores.

#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "language/InterfaceSwitch.h"
#include "language/SearchLanguage.h"
#include "lookup/WordSearch.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "support/StartedWindow.h"
#include "tamil/TamConverter.h"
#include "tamilbox/KeyboardWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

// Characters of the TAM glyph range: text that leaves the program must hold none of them.
bool holdsTamGlyphs(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() >= 0x80 && ch.unicode() <= 0xFF; });
}

bool holdsTamil(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() >= 0x0B80 && ch.unicode() <= 0x0BFF; });
}

class UnicodeOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::clipboard()->clear();
        c().cboEngSearch->setEditText(QStringLiteral("bank"));
        lookup::cmdSearchClick(w.window);
        QApplication::processEvents();
    }
    frame::MainControls& c() { return w.c(); }
    platform::RichTextView& view() { return *c().rtfDisplay; }

    // Selects from..to of the view as a mouse would and copies with Ctrl+C.
    QString copyFromView(int from, int to)
    {
        view().setFocus();
        QTextCursor cursor = view().textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        view().setTextCursor(cursor);
        QTest::keyClick(view().viewport(), Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    orvo::testing::StartedWindow w;
};

} // namespace

TEST_F(UnicodeOut, CopiesGiveUnicodeTamilFromTheEntryAndTheTamilBox)
{
    const QString shown = view().text();
    const int tamilEnd = int(shown.indexOf(u'\n'));
    ASSERT_GT(tamilEnd, 0) << shown.toStdString();
    const int noun = int(shown.indexOf(QStringLiteral("(noun)")));

    struct Case {
        const char* name;
        std::function<QString()> copy;
        QString expected;
    };
    const Case cases[] = {
        {"entry headline", [&] { return copyFromView(0, tamilEnd); },
         QString::fromUtf8("bank, 1  (noun)  வங்கி, கரை  ")},
        {"mixed selection: English into Tamil", [&] { return copyFromView(noun, tamilEnd - 6); },
         QString::fromUtf8("(noun)  வங்கி,")},
        {"Tamil across the line break", [&] { return copyFromView(tamilEnd - 5, tamilEnd + 6); },
         QString::fromUtf8("கரை  \n1.  s")},
        {"Tamil box",
         [&] {
             language::cmdTamilClick(w.window);
             QLineEdit* edit = c().cboTamilSearch->lineEdit();
             edit->setText(tamil::unicodeToTam(QString::fromUtf8("பூனை")));
             edit->selectAll();
             QTest::keyClick(c().cboTamilSearch, Qt::Key_C, Qt::ControlModifier);
             return QApplication::clipboard()->text();
         },
         QString::fromUtf8("பூனை")},
        {"Tamil box, Copy of its menu",
         [&] {
             language::cmdTamilClick(w.window);
             QLineEdit* edit = c().cboTamilSearch->lineEdit();
             edit->setText(tamil::unicodeToTam(QString::fromUtf8("வங்கி")));
             edit->selectAll();
             QTimer::singleShot(0, [] {
                 auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 ASSERT_NE(menu, nullptr);
                 for (QAction* action : menu->actions())
                     if (action->text().remove(u'&').startsWith(QStringLiteral("Copy")))
                         action->trigger();
                 menu->close();
             });
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(edit, &event);
             return QApplication::clipboard()->text();
         },
         QString::fromUtf8("வங்கி")},
    };
    for (const Case& c : cases) {
        QApplication::clipboard()->clear();
        EXPECT_EQ(c.copy(), c.expected) << c.name;
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_TRUE(data->hasHtml()) << c.name;
        EXPECT_TRUE(data->html().contains(QStringLiteral("Noto Sans Tamil"))) << c.name;
        EXPECT_FALSE(data->html().contains(QStringLiteral("TAM_Aniezhai"))) << c.name;
        EXPECT_FALSE(holdsTamGlyphs(data->html())) << c.name;
    }
    // Cutting from the Tamil box takes the glyphs out and gives Unicode.
    QLineEdit* edit = c().cboTamilSearch->lineEdit();
    edit->setText(tamil::unicodeToTam(QString::fromUtf8("பூனை")));
    edit->selectAll();
    QTest::keyClick(c().cboTamilSearch, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("பூனை"));
    EXPECT_TRUE(edit->text().isEmpty());
}

// A selection dragged out with the mouse is left for copying: no word is looked up and the focus stays.
TEST_F(UnicodeOut, DraggingASelectionIsNoWordClick)
{
    QApplication::setActiveWindow(&w.window);
    const QStringList listed = w.listed();
    const QString entry = view().text();
    QTextCursor from(view().document());
    from.setPosition(int(entry.indexOf(QStringLiteral("sloping"))));
    QTextCursor to(view().document());
    to.setPosition(int(entry.indexOf(QStringLiteral("sloping"))) + 12);
    QWidget* port = view().viewport();
    QTest::mousePress(port, Qt::LeftButton, {}, view().cursorRect(from).center());
    QTest::mouseMove(port, view().cursorRect(to).center());
    QTest::mouseRelease(port, Qt::LeftButton, {}, view().cursorRect(to).center());
    EXPECT_TRUE(view().textCursor().hasSelection());
    EXPECT_EQ(w.listed(), listed);
    EXPECT_EQ(view().text(), entry);
    EXPECT_TRUE(view().hasFocus());
    QTest::keyClick(port, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("sloping"))) << QApplication::clipboard()->text().toStdString();
}

TEST_F(UnicodeOut, TheEntrysContextMenuCopiesAndSelectsAllInTheInterfaceLanguage)
{
    for (const bool tamil : {false, true}) {
        programState().InterfaceLanguage = tamil ? kTamil : kEnglish;
        language::applyInterfaceLanguage(w.window, tamil);
        QStringList captions;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                captions << action->text();
            menu->actions().last()->trigger(); // Select All
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), view().viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(view().viewport(), &event);
        EXPECT_EQ(captions, tamil ? QStringList({QString::fromUtf8("நகலெடு"), QString::fromUtf8("அனைத்தையும் தேர்ந்தெடு")})
                                  : QStringList({QStringLiteral("Copy"), QStringLiteral("Select All")}));
        EXPECT_EQ(view().textCursor().selectedText().size(), view().document()->characterCount() - 1);
    }
}

TEST_F(UnicodeOut, AScreenReaderIsGivenUnicodeInTheInterfaceLanguage)
{
    for (const bool tamil : {false, true}) {
        programState().InterfaceLanguage = tamil ? kTamil : kEnglish;
        language::applyInterfaceLanguage(w.window, tamil);
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(&view());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(QAccessible::Name), tamil ? QString::fromUtf8("பொருள்") : QStringLiteral("Entry"));
        QAccessibleTextInterface* text = entry->textInterface();
        ASSERT_NE(text, nullptr);
        const QString read = text->text(0, text->characterCount());
        EXPECT_TRUE(read.startsWith(QString::fromUtf8("bank, 1  (noun)  வங்கி, கரை  \n1.  sloping"))) << read.toStdString();
        EXPECT_FALSE(holdsTamGlyphs(read)) << read.toStdString();
        // Offsets count in the text as read: the caret after the Tamil words maps back and forth.
        const int after = int(read.indexOf(QString::fromUtf8("கரை"))) + 3;
        text->setCursorPosition(after);
        EXPECT_EQ(text->cursorPosition(), after);
        EXPECT_EQ(view().textCursor().position(), int(view().text().indexOf(u'\n')) - 2);

        // Every control has a name (and the Tamil interface's are Tamil, not glyph codes).
        const QWidgetList controls{static_cast<QWidget*>(c().cboEngSearch), c().cboTamilSearch, c().lstMainWords, c().rtfDisplay,
                                       c().cmdSearch,    c().cmdExtended,    c().cmdClear,     c().cmdOptions,
                                       c().cmdnext,      c().cmdprevious,    c().cmdEnglish,   c().cmdTamil,
                                       c().cmdHelp,      c().cmdMinimize,    c().cmdClose,     c().CmdCancel,
                                       c().prgBarWord,   c().Image1};
        for (QWidget* control : controls) {
            const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
            EXPECT_EQ(holdsTamil(name), tamil) << control->objectName().toStdString() << " " << name.toStdString();
            EXPECT_FALSE(holdsTamGlyphs(name)) << control->objectName().toStdString();
            EXPECT_FALSE(holdsTamGlyphs(control->accessibleDescription())) << control->objectName().toStdString();
        }
        // The keyboard window is a picture of the keys: it says what it shows.
        w.window.commands().toggleKeyboard();
        tamilbox::KeyboardWindow* keyboard = tamilbox::keyboardWindow(w.window);
        ASSERT_NE(keyboard, nullptr);
        const QString keyboardName = QAccessible::queryAccessibleInterface(keyboard)->text(QAccessible::Name);
        EXPECT_TRUE(keyboardName.contains(QStringLiteral("99"))) << keyboardName.toStdString();
        EXPECT_EQ(holdsTamil(keyboardName), tamil) << keyboardName.toStdString();
        w.window.commands().closeKeyboard();

        // The count caption, drawn in the TAM font in the Tamil interface, reads as Unicode.
        const QString count = QAccessible::queryAccessibleInterface(c().lblCount)->text(QAccessible::Name);
        EXPECT_EQ(count, tamil ? QString::fromUtf8("2 தொடர்புள்ள சொற்கள்") : QStringLiteral("2 Matches Returned"));
    }
    // The Tamil box reads as Unicode Tamil too.
    language::cmdTamilClick(w.window);
    c().cboTamilSearch->lineEdit()->setText(tamil::unicodeToTam(QString::fromUtf8("வங்கி")));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(c().cboTamilSearch->lineEdit());
    ASSERT_NE(box->textInterface(), nullptr);
    EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), QString::fromUtf8("வங்கி"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c().cboTamilSearch)->text(QAccessible::Value), QString::fromUtf8("வங்கி"));
}

// Picture buttons are buttons to a reader and to the keyboard: the press action, Space, Return and Enter
// click an enabled one; a disabled one does nothing.
TEST_F(UnicodeOut, PictureButtonsAreButtons)
{
    platform::PictureButton* button = c().cmdClear;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    QSignalSpy clicks(button, &platform::PictureButton::clicked);
    struct Case {
        const char* name;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"press action", [&] { accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }},
        {"Space", [&] { QTest::keyClick(button, Qt::Key_Space); }},
        {"Return", [&] { QTest::keyClick(button, Qt::Key_Return); }},
        {"Enter", [&] { QTest::keyClick(button, Qt::Key_Enter); }},
    };
    for (const bool enabled : {true, false}) {
        button->setEnabled(enabled);
        for (const Case& c : cases) {
            clicks.clear();
            c.press();
            EXPECT_EQ(clicks.count(), enabled ? 1 : 0) << c.name << (enabled ? " enabled" : " disabled");
        }
    }
}
