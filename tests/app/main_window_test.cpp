#include "app/MainWindowLifecycle.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "language/InterfaceSwitch.h"
#include "platform/Ansi.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Programs.h"
#include "platform/RichTextView.h"
#include "platform/Twips.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace orvo;
using orvo::platform::Edge;
using orvo::testing::PlainMessageRecorder;
using orvo::testing::TestHome;

namespace {

struct StartedWindow {
    frame::MainWindow window;
    int exitCode = 0;
    StartedWindow() { exitCode = app::startMainWindow(window); }
    frame::MainControls& c() { return window.controls(); }
};

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

TEST(MainWindowStart, StoredLanguageChoosesTheInterfaceButTheEnglishBoxIsInUse)
{
    struct Case { const char* language; bool tamil; };
    for (const Case& c : {Case{"E", false}, Case{"t", false}, Case{"T", true}, Case{"", false}}) {
        TestHome home({QString::fromLatin1(c.language), QStringLiteral("N"), QStringLiteral("P")});
        PlainMessageRecorder messages;
        StartedWindow started;
        ASSERT_EQ(started.exitCode, 0) << messages.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(programState().tamilInterface(), c.tamil) << c.language;
        EXPECT_EQ(started.c().cmdSearch->toolTip(), c.tamil ? QStringLiteral("Search") : QString()) << c.language;
        EXPECT_EQ(started.window.state().SearchLanguage, kEnglishBox);
        EXPECT_TRUE(started.c().cboEngSearch->isVisible());
        EXPECT_FALSE(started.c().cboTamilSearch->isVisible());
        EXPECT_TRUE(started.c().Image2->isVisible());
        EXPECT_FALSE(started.c().rtfDisplay->isVisible());
        EXPECT_FALSE(started.c().cmdEnglish->isEnabled());
        EXPECT_TRUE(started.c().cmdTamil->isEnabled());
        EXPECT_TRUE(messages.messages.isEmpty());
        started.window.unload();
    }
}

TEST(MainWindowStart, StoredSearchAndSoundLettersAreExact)
{
    struct Case { const char* search; const char* sound; qint16 mode; qint16 sound_; };
    for (const Case& c : {Case{"P", "N", kWholeWord, kSoundOn}, Case{"", "O", kPartial, kSoundOff},
                          Case{"p", "o", kPartial, kSoundOn}, Case{"F", "", kPartial, kSoundOn}}) {
        TestHome home({QStringLiteral("E"), QString::fromLatin1(c.sound), QString::fromLatin1(c.search)});
        StartedWindow started;
        EXPECT_EQ(programState().SearchMode, c.mode) << c.search;
        EXPECT_EQ(programState().SoundSetting, c.sound_) << c.sound;
        started.window.unload();
    }
}

TEST(MainWindowStart, BrokenInstallationsEndWithTheirMessageAndKeepTheHistories)
{
    const QByteArray english = "bank\r\nrun\r\n";
    const QByteArray tamil = platform::toAnsi(platform::ansiString({0xE8, 0xA3, 0xF1})) + "\r\n";
    const QByteArray hugeEnglish = QByteArray("bank\r\n").repeated(174763); // just over 1 MB
    const QByteArray missing = "<missing>";
    struct Case {
        const char* name;
        std::function<void(const TestHome&)> breakIt;
        QStringList expected;    // the exact messages; when empty, a description and its number ...
        QString description;     // ... the description holding this
        QByteArray englishListAfter;
        QByteArray tamilListAfter;
    };
    const auto keepOnlyTheGate = [](const TestHome& h) {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(h.databasePath()).constData(), &db);
        sqlite3_exec(db, "DROP TABLE Words; DROP TABLE SubWords; DROP TABLE sound; DROP TABLE Options;", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    };
    const Case cases[] = {
        {"missing database", [](const TestHome& h) { h.remove(QStringLiteral("system/Win2sys.dll")); },
         {QStringLiteral("Files Corrupted, Reinstall the software")}, {}, english, tamil},
        {"missing TamilList", [](const TestHome& h) { h.remove(QStringLiteral("TamilList")); },
         {QStringLiteral("Files Missing. Reinstall the Software")}, {}, english, QByteArray()},
        {"missing about picture", [](const TestHome& h) { h.remove(QStringLiteral("Pictures/about.bmp")); },
         {QStringLiteral("Files Missing. Reinstall the Software")}, {}, english, tamil},
        {"damaged database", [](const TestHome& h) { h.writeHistory(QStringLiteral("system/Win2sys.dll"), "not a dictionary"); },
         {}, QStringLiteral("Unrecognized database format"), english, tamil},
        // Our gate without our tables: said plainly, without the query that met the missing table.
        {"dictionary with only its gate", keepOnlyTheGate, {}, QStringLiteral("is damaged: its table Words is missing."),
         english, tamil},
        {"home folder missing", [](const TestHome& h) { QDir(h.path()).removeRecursively(); },
         {}, QStringLiteral("home folder"), missing, missing},
        {"EnglishList is a folder",
         [](const TestHome& h) {
             h.remove(QStringLiteral("EnglishList"));
             QDir(h.path()).mkdir(QStringLiteral("EnglishList"));
         },
         {}, QStringLiteral("EnglishList is a folder, not a file."), missing, tamil},
        {"EnglishList larger than a history can be",
         [&hugeEnglish](const TestHome& h) { h.writeHistory(QStringLiteral("EnglishList"), hugeEnglish); },
         {}, QStringLiteral("EnglishList is larger than 1024 KB; it was left as it is."), hugeEnglish, tamil},
    };
    for (const Case& c : cases) {
        TestHome home;
        home.writeHistory(QStringLiteral("EnglishList"), english);
        home.writeHistory(QStringLiteral("TamilList"), tamil);
        c.breakIt(home);
        PlainMessageRecorder messages;
        StartedWindow started;
        EXPECT_NE(started.exitCode, 0) << c.name;
        EXPECT_TRUE(started.window.isUnloaded()) << c.name;
        if (c.expected.isEmpty()) {
            // Anything else: the description, then the number in a second box.
            ASSERT_EQ(messages.messages.size(), 2) << c.name << ": " << messages.messages.join('|').toStdString();
            EXPECT_TRUE(messages.messages[0].contains(c.description)) << messages.messages[0].toStdString();
            EXPECT_FALSE(messages.messages[0].contains(QStringLiteral("SELECT"), Qt::CaseInsensitive));
            bool numeric = false;
            messages.messages[1].toInt(&numeric);
            EXPECT_TRUE(numeric) << messages.messages[1].toStdString();
        } else {
            EXPECT_EQ(messages.messages, c.expected) << c.name;
        }
        EXPECT_EQ(home.readFile(QStringLiteral("EnglishList")), c.englishListAfter) << c.name;
        EXPECT_EQ(home.readFile(QStringLiteral("TamilList")), c.tamilListAfter) << c.name;
    }
}

TEST(MainWindowStart, WrongPasswordShowsTheEngineDescriptionThenItsNumber)
{
    // The second is the right password with more after a ';': the whole value is the password.
    for (const char* password : {"not-the-password", "zulop;junk"}) {
        TestHome home;
        qputenv("ORVO_DB_PASSWORD", password);
        PlainMessageRecorder messages;
        StartedWindow started;
        qunsetenv("ORVO_DB_PASSWORD");
        EXPECT_EQ(messages.messages, QStringList({QStringLiteral("Not a valid password."), QStringLiteral("3031")}))
            << password;
    }
}

TEST(MainWindowStart, HistoriesAreReadWholeAndWrittenBackWhole)
{
    TestHome home;
    QByteArray english;
    QStringList expected;
    for (int i = 1; i <= 15; ++i) {
        english += "word" + QByteArray::number(i) + "\r\n";
        expected << QStringLiteral("word%1").arg(i);
    }
    const QString tamilWord = platform::ansiString({0xAA, 0xEE, 0xA3, 0xEC, 0x98, 0x41, 0x61});
    home.writeHistory(QStringLiteral("EnglishList"), english);
    home.writeHistory(QStringLiteral("TamilList"), platform::toAnsi(tamilWord) + "\r\n");
    {
        StartedWindow started;
        EXPECT_EQ(itemsOf(started.c().cboEngSearch), expected);
        EXPECT_EQ(itemsOf(started.c().cboTamilSearch), QStringList({tamilWord}));
        started.c().cboEngSearch->insertItem(0, QStringLiteral("newest"));
        started.window.unload();
    }
    EXPECT_EQ(home.readFile(QStringLiteral("EnglishList")), "newest\r\n" + english);
    EXPECT_EQ(home.readFile(QStringLiteral("TamilList")), platform::toAnsi(tamilWord) + "\r\n");
}

TEST(MainWindowStart, HistoryThatCannotBeWrittenGivesAMessageAndAFailingExit)
{
    TestHome home;
    home.writeHistory(QStringLiteral("TamilList"), "kept\r\n");
    PlainMessageRecorder messages;
    StartedWindow started;
    // A folder where the file should be cannot be replaced, whoever runs the program.
    home.remove(QStringLiteral("EnglishList"));
    QDir(home.path()).mkdir(QStringLiteral("EnglishList"));
    started.window.unload();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_TRUE(messages.messages[0].contains(QStringLiteral("EnglishList")));
    EXPECT_EQ(programState().exitCode, 1);
    EXPECT_EQ(home.readFile(QStringLiteral("TamilList")), "kept\r\n");
    programState().exitCode = 0;
}

TEST(MainWindowLayout, ControlsStandWhereTheProportionsPutThem)
{
    TestHome home;
    StartedWindow started;
    frame::MainControls& c = started.c();
    EXPECT_FLOAT_EQ(platform::twips(c.Picture1, Edge::Left), -15.0f);
    EXPECT_NEAR(platform::twips(c.Picture1, Edge::Top), -15.97, 0.01);
    EXPECT_NEAR(platform::twips(c.cboTamilSearch, Edge::Left), 6042.86, 0.01);
    EXPECT_NEAR(platform::twips(c.cboTamilSearch, Edge::Width), 2253.01, 0.01);
    EXPECT_NEAR(platform::twips(c.cmdnext, Edge::Top), 5685 / 1.220026, 0.01);
    // The about picture was made 30 twips narrower than its layout width.
    EXPECT_NEAR(platform::twips(c.Image2, Edge::Width), 8460 / 1.427848 - 30, 0.01);
    EXPECT_EQ(c.cmdClose->geometry(), QRect(525, 338, 30, 33));
    started.window.resize(900, 700);
    EXPECT_EQ(c.cmdClose->geometry(), QRect(525, 338, 30, 33));
}

TEST(InterfaceSwitch, CountLabelIsTranslatedBothWaysAndTakesTheLanguageFont)
{
    TestHome home;
    StartedWindow started;
    QLabel* count = started.c().lblCount;
    count->setText(QStringLiteral("1 Match Returned"));
    language::SetTamilInterface(started.window);
    EXPECT_EQ(count->text(), QStringLiteral("1 ") + frame::tamilText(frame::Text::MatchReturned));
    EXPECT_EQ(count->font().family(), QStringLiteral("TAM_Aniezhai"));
    EXPECT_EQ(count->font().pointSizeF(), 11);
    language::SetEnglishInterface(started.window);
    EXPECT_EQ(count->text(), QStringLiteral("1 Match Returned"));
    EXPECT_EQ(count->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(count->font().pointSizeF(), 10);

    count->setText(QStringLiteral("12 Matches Returned"));
    language::SetTamilInterface(started.window);
    EXPECT_EQ(count->text(), QStringLiteral("12 ") + frame::tamilText(frame::Text::MatchesReturned));
    count->setText(QStringLiteral("  "));
    language::SetEnglishInterface(started.window);
    EXPECT_EQ(count->text(), QString());
    EXPECT_EQ(count->font().family(), QStringLiteral("Arial"));
}

TEST(InterfaceSwitch, MissingTamilPictureEndsTheProgramAfterTheMessage)
{
    TestHome home;
    StartedWindow started;
    home.remove(QStringLiteral("Pictures/optionst.bmp"));
    PlainMessageRecorder messages;
    language::applyInterfaceLanguage(started.window, true);
    EXPECT_EQ(messages.messages, QStringList({QStringLiteral("Files Missing. Reinstall the Software")}));
    EXPECT_TRUE(started.window.isUnloaded());
}

TEST(PictureButtons, PressedFacesAndTheirMissingFile)
{
    TestHome home;
    StartedWindow started;
    frame::MainControls& c = started.c();
    // The disabled language button (the one in use) keeps its picture.
    const QImage before = c.cmdEnglish->picture().toImage();
    QTest::mousePress(c.cmdEnglish, Qt::LeftButton);
    EXPECT_EQ(c.cmdEnglish->picture().toImage(), before);

    const QImage up = c.cmdClose->picture().toImage();
    QTest::mousePress(c.cmdMinimize, Qt::LeftButton);
    EXPECT_NE(c.cmdMinimize->picture().toImage(), up);

    home.remove(QStringLiteral("Pictures/help2.bmp"));
    PlainMessageRecorder messages;
    QTest::mousePress(c.cmdHelp, Qt::LeftButton);
    EXPECT_EQ(messages.messages, QStringList({QStringLiteral("Files Missing. Reinstall the Software")}));
    EXPECT_TRUE(started.window.isUnloaded());
}

TEST(MainWindowFrame, AboutPictureSwapsWithTheDisplay)
{
    TestHome home;
    StartedWindow started;
    frame::MainControls& c = started.c();
    c.Image2->hide();
    c.rtfDisplay->show();
    QTest::mouseClick(c.Image1, Qt::LeftButton);
    QTest::mouseClick(c.Image1, Qt::LeftButton);
    EXPECT_TRUE(c.Image2->isVisible());
    EXPECT_FALSE(c.rtfDisplay->isVisible());
    QTest::mouseClick(c.Image2, Qt::LeftButton);
    EXPECT_FALSE(c.Image2->isVisible());
    EXPECT_TRUE(c.rtfDisplay->isVisible());
}

TEST(MainWindowFrame, HelpStartsTheViewerWithTheUnquotedPath)
{
    TestHome home;
    StartedWindow started;
    QStringList started_;
    platform::setProgramStarter([&](const QString&, const QStringList& arguments) {
        started_ = arguments;
        return true;
    });
    QTest::mouseClick(started.c().cmdHelp, Qt::LeftButton);
    QTest::keyClick(started.c().cboEngSearch->lineEdit(), Qt::Key_F1);
    platform::setProgramStarter({});
    ASSERT_EQ(started_.size(), 2);
    EXPECT_EQ(started_[0], QStringLiteral("help"));
    EXPECT_EQ(started_[1], home.path() + QStringLiteral("\\Dictionary.hlp"));
}

TEST(MainWindowFrame, SearchBoxesKeepTheTypedCaseWhenTheFocusLeaves)
{
    TestHome home;
    home.writeHistory(QStringLiteral("EnglishList"), "cat\r\n");
    home.writeHistory(QStringLiteral("TamilList"), "c\r\n");
    StartedWindow started;
    QApplication::setActiveWindow(&started.window);
    // A search started by the box would answer its messages here rather than wait for a person.
    QStringList shown;
    const auto previous = frame::setMessageBoxResponder([&](const frame::MessageRequest& request) {
        shown << request.text;
        return int(frame::kMsgYes);
    });
    for (QComboBox* box : {started.c().cboEngSearch, started.c().cboTamilSearch}) {
        box->show();
        box->setFocus();
        box->setEditText(box == started.c().cboEngSearch ? QStringLiteral("Cat") : QStringLiteral("C"));
        started.c().cmdSearch->setFocus();
        EXPECT_EQ(box->currentText(), box == started.c().cboEngSearch ? QStringLiteral("Cat") : QStringLiteral("C"));
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    frame::setMessageBoxResponder(previous);
}
