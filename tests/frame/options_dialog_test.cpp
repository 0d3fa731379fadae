// The options dialog over the real main window and a real dictionary file, answered with mouse clicks
// and keys on its controls.
#include "frame/OptionsDialog.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "platform/Fonts.h"
#include "platform/InstallHome.h"
#include "platform/Pictures.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "platform/Settings.h"
#include "store/Database.h"
#include "support/StartedWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace orvo;
using orvo::testing::StartedWindow;
using orvo::testing::TestHome;

namespace {

// The window over the home's own small dictionary, stored with the given letters.
StartedWindow::Setup storedAs(const char* language, const char* sound, const char* search)
{
    StartedWindow::Setup setup;
    setup.dictionary = nullptr;
    setup.settings = {QString::fromLatin1(language), QString::fromLatin1(sound), QString::fromLatin1(search)};
    return setup;
}

// The Options row as another program reading the file sees it now.
QString storedLetters(const TestHome& home)
{
    const store::Database db = store::Database::open(home.databasePath(), false, true, platform::databaseConnectString());
    store::Recordset row = db.openRecordset(QStringLiteral("select * from Options"));
    return row.field(QStringLiteral("Language")).toString() + row.field(QStringLiteral("Sound")).toString()
         + row.field(QStringLiteral("Search")).toString();
}

// A click on an option button's circle, where a person clicks it.
void choose(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

void press(platform::PictureButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Alt+O typed in the English box: the window runs the Options command.
void openOptions(StartedWindow& w)
{
    w.c().cboEngSearch->setFocus();
    QTest::keyClick(w.c().cboEngSearch, Qt::Key_O, Qt::AltModifier);
}

// What the dialog showed, as the letters its option buttons stand for.
QString shownLetters(const frame::FrmOptions& d)
{
    return QString(d.ssoptTamil->isChecked() ? u'T' : u'E') + (d.ssoptOff->isChecked() ? u'O' : u'N')
         + (d.ssoptPartial->isChecked() ? u'P' : u'F');
}

QImage pictureFile(const char* tail)
{
    return platform::loadPictureFile(platform::InstallHome::current().programFolder(), QLatin1String(tail)).toImage();
}

// Runs SQL on the file through a connection of its own, as another program would.
void runOnFile(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

} // namespace

TEST(OptionsDialog, ShowsTheStoredRowAndOkOrCancelWritesIt)
{
    enum class Act { Ok, TamilOk, TamilPartialCancel };
    struct Case {
        const char* stored[3];
        const char* shown;   // the choices the dialog opens with
        Act act;
        const char* written; // the row afterwards
        qint16 language, sound, search;
    };
    const Case cases[] = {
        {{"E", "N", "P"}, "ENP", Act::Ok, "ENP", kEnglish, kSoundOn, kWholeWord},
        {{"E", "N", "F"}, "ENF", Act::Ok, "ENF", kEnglish, kSoundOn, kPartial},
        // Any Search but "P" opens on Partial, and OK stores "F".
        {{"E", "N", ""}, "ENF", Act::Ok, "ENF", kEnglish, kSoundOn, kPartial},
        {{"E", "N", "p"}, "ENF", Act::Ok, "ENF", kEnglish, kSoundOn, kPartial},
        // The sound choice is never seen, but its letter is carried: "O" stays, anything else is "N".
        {{"E", "O", "P"}, "EOP", Act::Ok, "EOP", kEnglish, kSoundOff, kWholeWord},
        {{"E", "x", "P"}, "ENP", Act::Ok, "ENP", kEnglish, kSoundOn, kWholeWord},
        {{"T", "N", "P"}, "TNP", Act::Ok, "TNP", kTamil, kSoundOn, kWholeWord},
        {{"E", "N", "P"}, "ENP", Act::TamilOk, "TNP", kTamil, kSoundOn, kWholeWord},
        {{"E", "N", "P"}, "ENP", Act::TamilPartialCancel, "ENP", kEnglish, kSoundOn, kWholeWord},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.stored[0]) + c.stored[1] + c.stored[2] + " act " + std::to_string(int(c.act));
        StartedWindow w(storedAs(c.stored[0], c.stored[1], c.stored[2]));
        ASSERT_TRUE(w.started) << name;
        QString shown;
        bool soundHidden = false;
        frame::setOptionsResponder([&](frame::FrmOptions& d) {
            shown = shownLetters(d);
            soundHidden = d.lblSound->isHidden() && d.Frame1->isHidden();
            if (c.act != Act::Ok)
                choose(d.ssoptTamil);
            if (c.act == Act::TamilPartialCancel) {
                choose(d.ssoptFull);
                press(d.CmdCancel);
            } else {
                press(d.CmdOk);
            }
            EXPECT_FALSE(d.isLoaded()) << name;
        });
        openOptions(w);
        EXPECT_EQ(shown, QLatin1String(c.shown)) << name;
        EXPECT_TRUE(soundHidden) << name;
        EXPECT_EQ(storedLetters(w.home), QLatin1String(c.written)) << name;
        EXPECT_EQ(programState().InterfaceLanguage, c.language) << name;
        EXPECT_EQ(programState().SoundSetting, c.sound) << name;
        EXPECT_EQ(programState().SearchMode, c.search) << name;
        EXPECT_TRUE(w.requests.isEmpty()) << name;
    }
}

TEST(OptionsDialog, CaptionsFollowTheStoredLanguageAndPicturesTheInterface)
{
    const QString tamil = QLatin1String(platform::kTamFamily);
    struct Case { const char* stored; qint16 interface; bool tamilCaptions; const char* okPicture; const char* cancelPicture; };
    for (const Case& c : {Case{"E", kEnglish, false, "\\Pictures\\Ok.bmp", "\\Pictures\\Cancel.bmp"},
                          Case{"T", kTamil, true, "\\Pictures\\Okt.bmp", "\\Pictures\\Cancelt.bmp"},
                          // The row and the interface can differ: the row decides the captions.
                          Case{"E", kTamil, false, "\\Pictures\\Okt.bmp", "\\Pictures\\Cancelt.bmp"}}) {
        StartedWindow w(storedAs(c.stored, "N", "P"));
        programState().InterfaceLanguage = c.interface;
        frame::setOptionsResponder([&](frame::FrmOptions& d) {
            const auto text = c.tamilCaptions ? frame::tamilText : frame::englishText;
            EXPECT_EQ(d.lblLanguage->text(), text(frame::Text::OptionsLanguage));
            EXPECT_EQ(d.lblWordSearch->text(), text(frame::Text::OptionsWordSearch));
            EXPECT_EQ(d.ssoptEnglish->text(), text(frame::Text::OptionEnglish));
            EXPECT_EQ(d.ssoptTamil->text(), text(frame::Text::OptionTamil));
            EXPECT_EQ(d.ssoptPartial->text(), text(frame::Text::OptionWhole));
            EXPECT_EQ(d.ssoptFull->text(), text(frame::Text::OptionPartial));
            EXPECT_EQ(d.ssoptOff->text(), text(frame::Text::OptionSoundOff));
            for (QWidget* control : std::initializer_list<QWidget*>{d.lblLanguage, d.ssoptTamil, d.ssoptOn}) {
                EXPECT_EQ(control->font().family(), c.tamilCaptions ? tamil : QStringLiteral("Arial"));
                EXPECT_EQ(control->font().pointSizeF(), c.tamilCaptions ? 12 : 10);
            }
            // Nothing is cut off: every caption fits inside its frame, a long one in a size a little
            // smaller than the others.
            for (QRadioButton* option : {d.ssoptTamil, d.ssoptEnglish, d.ssoptPartial, d.ssoptFull}) {
                EXPECT_LE(option->x() + option->sizeHint().width(), option->parentWidget()->width())
                    << option->objectName().toStdString();
                EXPECT_EQ(option->font().family(), c.tamilCaptions ? tamil : QStringLiteral("Arial"));
                EXPECT_GE(option->font().pointSizeF(), 10);
            }
            for (QLabel* label : {d.lblLanguage, d.lblWordSearch})
                EXPECT_LE(label->geometry().right(), d.Shape1->geometry().right() - 3) << label->objectName().toStdString();
            // The word-search label stands at the language label's left edge.
            EXPECT_EQ(d.lblWordSearch->x(), d.lblLanguage->x());
            EXPECT_EQ(d.CmdOk->picture().toImage(), pictureFile(c.okPicture));
            EXPECT_EQ(d.CmdCancel->picture().toImage(), pictureFile(c.cancelPicture));
            EXPECT_EQ(d.CmdOk->caption(), QString());
        });
        openOptions(w);
        EXPECT_EQ(w.requests.size(), 0);
    }
}

TEST(OptionsDialog, TamilChosenSwitchesTheWindowWhenItIsActiveAgain)
{
    StartedWindow w;
    ASSERT_TRUE(w.started);
    frame::MainControls& c = w.c();
    // A result is on show: its rows stay open while the dialog writes the same file.
    c.cboEngSearch->setFocus();
    QTest::keyClicks(c.cboEngSearch, QStringLiteral("water"));
    QTest::keyClick(c.cboEngSearch, Qt::Key_Return);
    ASSERT_GT(c.lstMainWords->count(), 0);
    ASSERT_TRUE(w.window.state().ResultRecordset.isOpen());
    const QImage englishSearch = c.cmdSearch->picture().toImage();

    frame::setOptionsResponder([&](frame::FrmOptions& d) {
        choose(d.ssoptTamil);
        EXPECT_EQ(c.cmdSearch->toolTip(), QString()) << "the window waits until the dialog has closed";
        press(d.CmdOk);
    });
    QTest::mouseClick(c.cmdOptions, Qt::LeftButton);
    EXPECT_EQ(storedLetters(w.home), QStringLiteral("TNP"));
    EXPECT_EQ(programState().InterfaceLanguage, kTamil);

    // The dialog has closed and the main window is active again.
    EXPECT_TRUE(w.window.isActiveWindow());
    EXPECT_EQ(c.cmdSearch->toolTip(), QStringLiteral("Search"));
    EXPECT_EQ(c.cmdSearch->picture().toImage(), pictureFile("\\Pictures\\searcht.bmp"));
    EXPECT_NE(c.cmdSearch->picture().toImage(), englishSearch);

    // Opened again: Tamil captions and Tamil button pictures.
    frame::setOptionsResponder([&](frame::FrmOptions& d) {
        EXPECT_TRUE(d.ssoptTamil->isChecked());
        EXPECT_EQ(d.ssoptTamil->text(), frame::tamilText(frame::Text::OptionTamil));
        EXPECT_EQ(d.CmdOk->picture().toImage(), pictureFile("\\Pictures\\Okt.bmp"));
        // And back to English with the keyboard: the English option, then OK.
        d.ssoptEnglish->setFocus();
        QTest::keyClick(d.ssoptEnglish, Qt::Key_Space);
        d.CmdOk->setFocus();
        QTest::keyClick(d.CmdOk, Qt::Key_Space);
    });
    openOptions(w);
    EXPECT_EQ(storedLetters(w.home), QStringLiteral("ENP"));
    EXPECT_EQ(c.cmdSearch->toolTip(), QString());
    EXPECT_EQ(c.cmdSearch->picture().toImage(), englishSearch);
}

TEST(OptionsDialog, OpensModallyOverTheEntryDisplay)
{
    StartedWindow w;
    ASSERT_TRUE(w.started);
    frame::setOptionsResponder({});
    frame::MainControls& c = w.c();
    w.window.move(40, 30);
    QRect placed;
    bool blocked = false;
    const auto answer = [&] {
        auto* d = qobject_cast<frame::FrmOptions*>(QApplication::activeModalWidget());
        if (!d)
            return;
        placed = d->frameGeometry();
        blocked = !w.window.isEnabled() || QApplication::activeModalWidget() == d;
        choose(d->ssoptFull);
        QTest::keyClick(d, Qt::Key_Escape); // Escape is Cancel
    };
    QTimer::singleShot(0, &w.window, answer);
    // Whatever happens, the dialog does not outlive the test.
    QTimer::singleShot(5000, &w.window, [] {
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    openOptions(w);
    EXPECT_TRUE(blocked);
    ASSERT_TRUE(placed.isValid());
    // Left: half the display's spare width beyond the dialog, from the window's left edge; top: centred
    // on the window.
    const QRect main = w.window.frameGeometry();
    EXPECT_NEAR(placed.x(), main.x() + (c.rtfDisplay->width() - placed.width()) / 2, 1);
    EXPECT_NEAR(placed.y(), main.y() + (main.height() - placed.height()) / 2, 1);
    EXPECT_EQ(placed.size(), QSize(186, 191));
    EXPECT_EQ(programState().SearchMode, kWholeWord);
    EXPECT_EQ(storedLetters(w.home), QStringLiteral("ENP"));
}

TEST(OptionsDialog, ARowThatCannotBeEditedChangesNothingAndSaysNothing)
{
    struct Case { const char* name; std::function<void(StartedWindow&)> breakIt; const char* shown; };
    const Case cases[] = {
        // Read from a row that is gone, every comparison fails into its first branch.
        {"no row", [](StartedWindow& w) { runOnFile(w.home.databasePath(), "DELETE FROM Options"); }, "TOP"},
    };
    for (const Case& k : cases) {
        StartedWindow w(storedAs("E", "N", "P"));
        k.breakIt(w);
        QString shown;
        bool stayedOpen = false;
        frame::setOptionsResponder([&](frame::FrmOptions& d) {
            shown = shownLetters(d);
            choose(d.ssoptFull);
            press(d.CmdOk);
            stayedOpen = d.isLoaded() && d.isVisible();
            press(d.CmdCancel);
        });
        openOptions(w);
        EXPECT_EQ(shown, QLatin1String(k.shown)) << k.name;
        EXPECT_TRUE(stayedOpen) << k.name;
        EXPECT_EQ(programState().SearchMode, kWholeWord) << k.name;
        EXPECT_TRUE(w.requests.isEmpty()) << k.name;
    }
}

// A dictionary opened read-only is shared by its users: the choice goes to the settings file of the
// folder the program writes to (the user's own for an installed home), the row stays as it was, and the
// next opening shows the choice.
TEST(OptionsDialog, OnAReadOnlyDictionaryTheChoiceIsKeptForTheUser)
{
    StartedWindow w(storedAs("E", "N", "P"));
    programState().DictionaryDb = store::Database::open(w.home.databasePath(), false, true,
                                                        platform::databaseConnectString());
    frame::setOptionsResponder([&](frame::FrmOptions& d) {
        choose(d.ssoptFull);
        press(d.CmdOk);
        EXPECT_FALSE(d.isLoaded());
    });
    openOptions(w);
    EXPECT_EQ(programState().SearchMode, kPartial);
    EXPECT_TRUE(w.requests.isEmpty());
    EXPECT_TRUE(w.home.readFile(QStringLiteral("settings")).contains("Search=F"));

    QString shown;
    frame::setOptionsResponder([&](frame::FrmOptions& d) {
        shown = shownLetters(d);
        press(d.CmdCancel);
    });
    openOptions(w);
    EXPECT_EQ(shown, QStringLiteral("ENF"));
    EXPECT_EQ(storedLetters(w.home), QStringLiteral("ENP"));
}

TEST(OptionsDialog, AFileThatCannotBeWrittenKeepsTheChoiceForThisRunAndSaysSoOnce)
{
    StartedWindow w(storedAs("E", "N", "P"));
    ASSERT_TRUE(w.started);
    // Another program is writing the file: it can be read, but nothing else can be written to it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(w.home.databasePath().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto chooseAndOk = [&](QRadioButton* frame::FrmOptions::*option, QString* shown = nullptr) {
        frame::setOptionsResponder([=](frame::FrmOptions& d) {
            if (shown)
                *shown = shownLetters(d);
            choose(d.*option);
            press(d.CmdOk);
            EXPECT_FALSE(d.isLoaded());
        });
        openOptions(w);
    };
    chooseAndOk(&frame::FrmOptions::ssoptTamil);
    EXPECT_EQ(programState().InterfaceLanguage, kTamil);
    ASSERT_EQ(w.requests.size(), 1);
    // Said in the interface now chosen.
    EXPECT_EQ(w.requests[0].text, frame::tamilText(frame::Text::OptionsNotSaved));
    EXPECT_EQ(w.requests[0].language, kTamil);

    // Reopened, the dialog shows the choice in force, not the row; a second failure says nothing more.
    QString shown;
    chooseAndOk(&frame::FrmOptions::ssoptFull, &shown);
    EXPECT_EQ(shown, QStringLiteral("TNP"));
    EXPECT_EQ(programState().SearchMode, kPartial);
    EXPECT_EQ(w.requests.size(), 1);

    // Once the file can be written again, OK stores the choice.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(storedLetters(w.home), QStringLiteral("ENP"));
    chooseAndOk(&frame::FrmOptions::ssoptTamil);
    EXPECT_EQ(storedLetters(w.home), QStringLiteral("TNF"));
    EXPECT_FALSE(programState().OptionsUnsaved);
    EXPECT_EQ(w.requests.size(), 1);
}

TEST(OptionsDialog, AMissingButtonPictureLeavesThatButtonWithoutIt)
{
    StartedWindow w(storedAs("T", "N", "P"));
    ASSERT_TRUE(w.started);
    w.home.remove(QStringLiteral("Pictures/Okt.bmp"));
    frame::setOptionsResponder([&](frame::FrmOptions& d) {
        EXPECT_TRUE(d.CmdOk->picture().isNull());
        // Its caption still says what it does.
        EXPECT_EQ(d.CmdOk->caption(), frame::tamilText(frame::Text::ButtonOk));
        EXPECT_EQ(d.CmdCancel->picture().toImage(), pictureFile("\\Pictures\\Cancelt.bmp"));
        choose(d.ssoptFull);
        press(d.CmdOk);
    });
    openOptions(w);
    EXPECT_FALSE(w.window.isUnloaded());
    EXPECT_TRUE(w.plain.messages.isEmpty());
    EXPECT_TRUE(w.requests.isEmpty());
    EXPECT_EQ(storedLetters(w.home), QStringLiteral("TNF"));
}
