#include "app/MainWindowLifecycle.h"
#include "frame/MainWindow.h"
#include "frame/Shortcuts.h"
#include "platform/Keys.h"
#include "platform/PictureButton.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace orvo;
using namespace orvo::platform;
using frame::ShortcutFamily;

namespace {

// Commands that record their names in the order they run.
struct RecordedCommands {
    QStringList ran;
    frame::Commands commands;
    RecordedCommands()
    {
        const auto record = [this](const char* name) { return [this, name] { ran << QLatin1String(name); }; };
        commands.search = record("search");
        commands.clear = record("clear");
        commands.extended = record("extended");
        commands.options = record("options");
        commands.close = record("close");
        commands.minimize = record("minimize");
        commands.tamil = record("tamil");
        commands.english = record("english");
        commands.help = record("help");
        commands.toggleKeyboard = record("keyboard");
        commands.focusSearchBox = record("focus");
    }
};

} // namespace

TEST(Shortcuts, EachFamilyRunsItsFirstMatchingKey)
{
    struct Case { ShortcutFamily family; int key; int shift; const char* expected; };
    const Case cases[] = {
        {ShortcutFamily::Button, 'S', kAltMask, "search"},
        {ShortcutFamily::Button, 'S', kAltMask | kShiftMask, ""},
        {ShortcutFamily::Button, 'S', kAltMask | kCtrlMask, ""},
        {ShortcutFamily::Button, 'S', 0, ""},
        {ShortcutFamily::Button, 'C', kAltMask, "clear"},
        {ShortcutFamily::Button, 'E', kAltMask, "extended"},
        {ShortcutFamily::Button, 'O', kAltMask, "options"},
        {ShortcutFamily::Button, 'X', kAltMask, "close"},
        {ShortcutFamily::Button, 'N', kAltMask, ""},
        {ShortcutFamily::SearchButton, 'N', kAltMask, "minimize"},
        {ShortcutFamily::EnglishBox, 'N', kAltMask, "minimize"},
        {ShortcutFamily::Button, kKeyF3, kCtrlMask | kShiftMask, "tamil"},
        {ShortcutFamily::EnglishBox, kKeyF3, 0, "tamil"},
        {ShortcutFamily::Button, kKeyF1, kAltMask, "help"},
        {ShortcutFamily::TamilBox, kKeyF3, 0, "english"},
        {ShortcutFamily::TamilBox, kKeyF8, 0, "keyboard"},
        {ShortcutFamily::TamilBox, kKeyF1, 0, "help"},
        {ShortcutFamily::TamilBox, 'N', kAltMask, "minimize"},
        {ShortcutFamily::ResultList, kKeyF2, 0, "focus"},
        {ShortcutFamily::ResultList, 'S', kAltMask, ""},
        {ShortcutFamily::ResultList, 'E', kAltMask, ""},
        {ShortcutFamily::ResultList, 'X', kAltMask, "close"},
        {ShortcutFamily::ResultList, kKeyF3, 0, ""},
        {ShortcutFamily::ResultList, kKeyF1, 0, "help"},
    };
    for (const Case& c : cases) {
        RecordedCommands recorded;
        frame::runShortcut(c.family, c.key, c.shift, recorded.commands);
        EXPECT_EQ(recorded.ran.join(QLatin1Char(',')), QLatin1String(c.expected))
            << int(c.family) << " key " << c.key << " shift " << c.shift;
    }
}

TEST(Shortcuts, UnwiredCommandsDoNothing)
{
    frame::Commands none;
    EXPECT_TRUE(frame::runShortcut(ShortcutFamily::Button, 'S', kAltMask, none));
}

TEST(KeyPreview, FollowsTheFocusAndLetsTheWindowSeeEscapeAndAltN)
{
    orvo::testing::TestHome home;
    frame::MainWindow window;
    ASSERT_EQ(app::startMainWindow(window), 0);
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    frame::MainControls& c = window.controls();
    c.Frame1->show();
    int minimized = 0;
    window.commands().minimize = [&] { ++minimized; };

    // Escape in the English box does not cancel a search.
    c.cboEngSearch->setFocus();
    EXPECT_FALSE(window.keyPreview());
    QTest::keyClick(c.cboEngSearch->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(window.state().SearchCancelled);

    // Moving straight on to Help leaves key preview off.
    c.cmdHelp->setFocus();
    EXPECT_FALSE(window.keyPreview());
    QTest::keyClick(c.cmdHelp, Qt::Key_Escape);
    EXPECT_FALSE(window.state().SearchCancelled);

    // Escape while Cancel has the focus does.
    c.CmdCancel->setFocus();
    EXPECT_TRUE(window.keyPreview());
    QTest::keyClick(c.CmdCancel, Qt::Key_Escape);
    EXPECT_TRUE(window.state().SearchCancelled);

    // Alt+N on Close reaches the window's own handler; Close itself has no Alt+N.
    c.cmdClose->setFocus();
    QTest::keyClick(c.cmdClose, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(minimized, 1);

    // Alt+N on Search reaches both handlers.
    c.cmdSearch->setFocus();
    QTest::keyClick(c.cmdSearch, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(minimized, 3);
    window.unload();
}

TEST(KeyPreview, AltLetterCountsWhicheverKeyIsReleasedFirst)
{
    orvo::testing::TestHome home;
    frame::MainWindow window;
    ASSERT_EQ(app::startMainWindow(window), 0);
    QApplication::setActiveWindow(&window);
    frame::MainControls& c = window.controls();
    c.cboTamilSearch->show();
    QStringList ran;
    frame::Commands& commands = window.commands();
    const auto record = [&ran](const char* name) { return [&ran, name] { ran << QLatin1String(name); }; };
    commands.search = record("search");
    commands.clear = record("clear");
    commands.extended = record("extended");
    commands.options = record("options");
    commands.minimize = record("minimize");

    // The keys go to the window, which hands them to the control with the focus, as typed keys do.
    QWindow* keys = window.windowHandle();
    ASSERT_NE(keys, nullptr);
    enum class Order { LetterFirst, AltFirst, AltAfterLetterDown, ShiftAltFirst };
    const auto type = [keys](Qt::Key letter, Order order) {
        const Qt::KeyboardModifiers held = order == Order::ShiftAltFirst ? Qt::AltModifier | Qt::ShiftModifier
                                                                         : Qt::AltModifier;
        if (order == Order::AltAfterLetterDown) {
            // The letter went down alone; Alt came later and is still held when the letter comes up.
            QTest::keyPress(keys, letter);
            QTest::keyPress(keys, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(keys, letter, Qt::AltModifier);
            QTest::keyRelease(keys, Qt::Key_Alt);
            return;
        }
        if (order == Order::ShiftAltFirst)
            QTest::keyPress(keys, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::keyPress(keys, Qt::Key_Alt, held);
        QTest::keyPress(keys, letter, held);
        if (order == Order::LetterFirst) {
            QTest::keyRelease(keys, letter, held);
            QTest::keyRelease(keys, Qt::Key_Alt);
        } else {
            if (order == Order::ShiftAltFirst)
                QTest::keyRelease(keys, Qt::Key_Shift, Qt::AltModifier);
            QTest::keyRelease(keys, Qt::Key_Alt);
            QTest::keyRelease(keys, letter);
        }
    };

    struct Case { QWidget* focus; Qt::Key letter; Order order; const char* expected; };
    const Case cases[] = {
        {c.cboEngSearch, Qt::Key_S, Order::LetterFirst, "search"},
        {c.cboEngSearch, Qt::Key_S, Order::AltFirst, "search"},
        {c.cboEngSearch, Qt::Key_N, Order::AltFirst, "minimize"},
        {c.cboEngSearch, Qt::Key_S, Order::AltAfterLetterDown, ""},
        {c.cboEngSearch, Qt::Key_S, Order::ShiftAltFirst, ""},
        {c.cboTamilSearch, Qt::Key_C, Order::LetterFirst, "clear"},
        {c.cboTamilSearch, Qt::Key_C, Order::AltFirst, "clear"},
        {c.cmdClear, Qt::Key_E, Order::LetterFirst, "extended"},
        {c.cmdClear, Qt::Key_E, Order::AltFirst, "extended"},
        // Close has no Alt+N of its own: the window's preview runs it.
        {c.cmdClose, Qt::Key_N, Order::AltFirst, "minimize"},
        {c.lstMainWords, Qt::Key_O, Order::LetterFirst, "options"},
        {c.lstMainWords, Qt::Key_O, Order::AltFirst, "options"},
    };
    for (const Case& k : cases) {
        k.focus->setFocus();
        ASSERT_TRUE(k.focus->hasFocus() || k.focus->isAncestorOf(QApplication::focusWidget()))
            << k.focus->objectName().toStdString();
        ran.clear();
        type(k.letter, k.order);
        EXPECT_EQ(ran.join(QLatin1Char(',')), QLatin1String(k.expected))
            << k.focus->objectName().toStdString() << " key " << k.letter << " order " << int(k.order);
    }
    window.unload();
}
