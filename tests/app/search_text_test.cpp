// Every search runs on the text in its box when it starts, through the real window with its wiring.
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "frame/ResultItems.h"
#include "frame/Texts.h"
#include "lookup/WordText.h"
#include "platform/Ansi.h"
#include "platform/PictureButton.h"
#include "support/StartedWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace orvo;
using orvo::testing::StartedWindow;

namespace {

enum class Command { SearchButton, Enter, ExtendedButton };

const char* nameOf(Command command)
{
    switch (command) {
    case Command::SearchButton:
        return "Search button";
    case Command::Enter:
        return "Enter";
    case Command::ExtendedButton:
        return "Extended Search button";
    }
    return "";
}

// A word as the keys that type it into its box and the text they leave there.
struct Typed {
    const char* position;
    const char* keys;
    QString text;
};

struct BoxCase {
    const char* box;
    bool tamil;
    QByteArray history; // newest first
    Typed typed[3];     // the newest history entry, an older one, one not in the history
};

// A click through the window, as the window system delivers it: the button takes the focus first.
void click(StartedWindow& w, QWidget* button)
{
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&w.window, button->rect().center()));
}

void run(StartedWindow& w, QComboBox* box, Command command)
{
    switch (command) {
    case Command::SearchButton:
        click(w, w.c().cmdSearch);
        break;
    case Command::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case Command::ExtendedButton:
        click(w, w.c().cmdExtended);
        break;
    }
    QApplication::processEvents();
}

} // namespace

// The box loses the focus when a button is clicked or the search moves it to Cancel; with the text of
// a history entry that is not the current one, it must not take that for a pick from the history.
TEST(SearchText, ResultsBelongToTheTextTypedWhereverItStandsInTheHistory)
{
    using platform::ansiString;
    const QString kVanki = ansiString({0xF5, 0x83, 0x41}); // வங்கி
    const QString kKarai = ansiString({0xE8, 0xAC, 0xF3}); // கரை
    const QString kPoonai = ansiString({0xCC, 0xAC, 0xF9}); // பூனை
    const BoxCase boxes[] = {
        {"English", false, "bank\r\ncat\r\nwater\r\n",
         {{"newest", "bank", QStringLiteral("bank")},
          {"older", "water", QStringLiteral("water")},
          {"not in the history", "good", QStringLiteral("good")}}},
        {"Tamil", true, platform::toAnsi(kKarai + QStringLiteral("\r\n") + kVanki + QStringLiteral("\r\n")),
         {{"newest", "hmr", kKarai}, {"older", "vbfhs", kVanki}, {"not in the history", "jeir", kPoonai}}},
    };
    for (const BoxCase& b : boxes) {
        for (const Command command : {Command::SearchButton, Command::Enter, Command::ExtendedButton}) {
            for (const Typed& typed : b.typed) {
                const std::string name = std::string(b.box) + " box, " + nameOf(command) + ", " + typed.position;
                StartedWindow w(StartedWindow::Setup{StartedWindow::copyFixture, {}, b.tamil ? QByteArray() : b.history,
                                                     b.tamil ? b.history : QByteArray()});
                ASSERT_TRUE(w.started) << name;
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window)) << name;
                if (b.tamil)
                    w.c().cmdTamil->click();
                QComboBox* box = b.tamil ? w.c().cboTamilSearch : w.c().cboEngSearch;
                box->setFocus();
                box->clearEditText();
                QTest::keyClicks(box, QString::fromLatin1(typed.keys));
                ASSERT_EQ(box->currentText(), typed.text) << name;
                ASSERT_TRUE(box->hasFocus()) << name;

                // Nothing was picked from the history: the box must not say so, or a second search runs.
                QSignalSpy picks(box, &QComboBox::activated);
                run(w, box, command);
                EXPECT_EQ(picks.count(), 0) << name;

                EXPECT_FALSE(w.listed().isEmpty()) << name;
                // the search commanded, and no other: every Tamil search is an extended one
                EXPECT_EQ(w.window.state().ExtendedResults, b.tamil || command == Command::ExtendedButton) << name;
                EXPECT_TRUE(w.messageTexts().isEmpty()) << name << ": " << w.messageTexts().join('|').toStdString();
                for (const ResultKey& key : w.window.state().ResultKeys) {
                    if (!key.isEmpty()) { // a derived word listed after its headword has no key
                        EXPECT_EQ(key.source, typed.text) << name << ": " << key.text().toStdString();
                    }
                }
                EXPECT_EQ(box->currentText(), typed.text) << name;
                EXPECT_EQ(box->itemText(0), typed.text) << name;
            }
        }
    }
}

// A text longer than a search takes is refused whole in the interface language: nothing is searched,
// not even the part the box would keep, and the text stays for the user to shorten.
TEST(SearchText, TextLongerThanASearchTakesIsRefusedWhole)
{
    struct Case {
        const char* name;
        const char* language;
        bool tamilBox;
        Command command;
    };
    const Case cases[] = {
        {"English box, Search", "E", false, Command::SearchButton},
        {"English box, Enter", "E", false, Command::Enter},
        {"English box, Extended Search", "E", false, Command::ExtendedButton},
        {"Tamil box, Enter, Tamil interface", "T", true, Command::Enter},
        {"Tamil box, Extended Search", "E", true, Command::ExtendedButton},
    };
    for (const Case& c : cases) {
        for (const qsizetype length : {lookup::kLongestSearchText, lookup::kLongestSearchText + 1}) {
            const std::string name = std::string(c.name) + ", " + std::to_string(length) + " characters";
            StartedWindow::Setup setup;
            setup.settings.language = QString::fromLatin1(c.language);
            setup.englishHistory = "bank\r\n";
            StartedWindow w(setup);
            ASSERT_TRUE(w.started) << name;
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window)) << name;
            if (c.tamilBox)
                w.c().cmdTamil->click();
            QComboBox* box = c.tamilBox ? w.c().cboTamilSearch : w.c().cboEngSearch;
            // "bank" and then more: cut to any length it is found, so a search of a part would show.
            const QString text = QStringLiteral("bank") + QString(length - 4, u'x');
            box->setEditText(text);
            box->setFocus();

            run(w, box, c.command);

            const QString tooLong = frame::interfaceText(frame::Text::WordTooLong);
            if (length > lookup::kLongestSearchText) {
                EXPECT_EQ(w.messageTexts(), QStringList{tooLong}) << name;
                EXPECT_EQ(w.requests.value(0).buttons, 64) << name;
                EXPECT_EQ(box->currentText(), text) << name;
            } else {
                EXPECT_FALSE(w.messageTexts().contains(tooLong)) << name;
            }
            EXPECT_TRUE(w.listed().isEmpty()) << name << ": " << w.listed().join('|').toStdString();
            EXPECT_FALSE(programState().SearchInProgress) << name;
        }
    }
}
