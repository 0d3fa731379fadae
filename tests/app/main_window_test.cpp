#include "app/MainWindowLifecycle.h"
#include "frame/HelpWindow.h"
#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "language/InterfaceSwitch.h"
#include "platform/Ansi.h"
#include "platform/InstallHome.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/Programs.h"
#include "platform/RichTextView.h"
#include "platform/Twips.h"
#include "store/SettingsRecord.h"
#include "tamil/TamConverter.h"
#include "support/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <sqlite3.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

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


// The relative luminance of a colour (sRGB).
double luminance(QColor colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// How well the text of a picture stands out: the contrast with the commonest colour (the ground) that
// at least a few letters' worth of pixels reach. Text that cannot be read scores near 1, black on
// white 21; a caret or a frame line alone is too few pixels to count.
double textContrast(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(ground))
            ground = it.key();
    }
    const double lg = luminance(QColor(ground));
    QList<std::pair<double, int>> contrasts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = luminance(QColor(it.key()));
        contrasts.append({(std::max(l, lg) + 0.05) / (std::min(l, lg) + 0.05), it.value()});
    }
    std::sort(contrasts.begin(), contrasts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    constexpr int kTextPixels = 30;
    int reached = 0;
    for (const auto& [contrast, pixels] : contrasts) {
        reached += pixels;
        if (reached >= kTextPixels)
            return contrast;
    }
    return 1;
}

// What the window shows over the widget's place.
QImage shownOver(QWidget* window, const QWidget* widget)
{
    return window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
}

// A desktop palette of light text on dark grounds.
QPalette darkPalette()
{
    QPalette dark;
    const QColor ground(32, 33, 36), field(18, 18, 18), text(232, 234, 237);
    for (const auto& [role, colour] : {std::pair{QPalette::Window, ground}, {QPalette::Base, field},
                                       {QPalette::AlternateBase, ground}, {QPalette::Button, ground},
                                       {QPalette::WindowText, text}, {QPalette::Text, text}, {QPalette::ButtonText, text},
                                       {QPalette::ToolTipBase, ground}, {QPalette::ToolTipText, text}})
        dark.setColor(role, colour);
    return dark;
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

TEST(MainWindowStart, SearchBoxesStartEmptySoTheFirstTypedWordStandsAlone)
{
    TestHome home;
    home.writeHistory(QStringLiteral("EnglishList"), "with\r\nrun\r\n");
    home.writeHistory(QStringLiteral("TamilList"), platform::toAnsi(platform::ansiString({0xE8, 0xA3, 0xF1})) + "\r\n");
    StartedWindow started;
    frame::MainControls& c = started.c();
    for (QComboBox* box : {c.cboEngSearch, c.cboTamilSearch}) {
        EXPECT_EQ(box->currentText(), QString()) << box->objectName().toStdString();
        EXPECT_EQ(box->count(), box == c.cboEngSearch ? 2 : 1);
    }
    const auto previous = frame::setMessageBoxResponder([](const frame::MessageRequest&) { return int(frame::kMsgYes); });
    QTest::keyClicks(c.cboEngSearch, QStringLiteral("bank"));
    EXPECT_EQ(c.cboEngSearch->currentText(), QStringLiteral("bank"));
    QTest::keyClick(c.cboEngSearch, Qt::Key_Return);
    frame::setMessageBoxResponder(previous);
    EXPECT_EQ(orvo::testing::listedItems(c.lstMainWords), QStringList({QStringLiteral("bank(1)"), QStringLiteral("bank(2)")}));
    EXPECT_EQ(itemsOf(c.cboEngSearch), QStringList({QStringLiteral("bank"), QStringLiteral("with"), QStringLiteral("run")}));
    started.window.unload();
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

TEST(MainWindowFrame, HelpStartsTheViewerOnTheDocumentItCanOpen)
{
    // The help button and F1 both start the viewer; the path must reach it as a file it can open,
    // whatever the home is called and however the document's name is cased.
    struct Case { const char* folder; const char* fileName; };
    for (const Case& c : {Case{"orvo-home", "Dictionary.hlp"}, Case{"orvo home with spaces", "Dictionary.hlp"},
                          Case{"orvo home", "DICTIONARY.HLP"}}) {
        TestHome home(TestHome::Options(), QString::fromLatin1(c.folder));
        home.writeHistory(QString::fromLatin1(c.fileName), "<html><body><h1>Help for the test</h1></body></html>");
        StartedWindow started;
        QList<QStringList> calls;
        platform::setProgramStarter([&](const QString&, const QStringList& arguments) {
            calls << arguments;
            return true;
        });
        QTest::mouseClick(started.c().cmdHelp, Qt::LeftButton);
        QTest::keyClick(started.c().cboEngSearch, Qt::Key_F1);
        platform::setProgramStarter({});
        ASSERT_EQ(calls.size(), 2) << c.folder;
        for (const QStringList& arguments : calls) {
            ASSERT_EQ(arguments.size(), 2);
            EXPECT_EQ(arguments[0], QStringLiteral("help"));
            // The one argument is the path itself, spaces and all, with no quotes around it.
            EXPECT_EQ(arguments[1], home.programFile(QString::fromLatin1(c.fileName)));
            frame::HelpWindow viewer;
            EXPECT_TRUE(viewer.openDocument(arguments[1])) << arguments[1].toStdString();
            EXPECT_TRUE(viewer.toPlainText().contains(QStringLiteral("Help for the test")))
                << viewer.toPlainText().toStdString();
        }
        started.window.unload();
    }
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

// An installed (shared) home is only read: the dictionary opens read-only, the first start of a new user
// has empty histories, and what they search is kept in their own folder in the histories' format.
TEST(MainWindowStart, SharedHomeKeepsTheHistoriesAndSettingsInTheUsersFolder)
{
    orvo::testing::UserDataHome user;
    TestHome home;
    home.remove(QStringLiteral("EnglishList"));
    home.writeHistory(QStringLiteral("TamilList"), "installed\r\n");
    platform::InstallHome::setCurrent(platform::InstallHome(home.path(), platform::InstallHome::Kind::Installed));
    const QString tamilWord = platform::ansiString({0xAA, 0xEE, 0xA3, 0xEC, 0x98, 0x41, 0x61});
    {
        PlainMessageRecorder messages;
        StartedWindow started;
        ASSERT_EQ(started.exitCode, 0) << messages.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(programState().DictionaryDb.isReadOnly());
        EXPECT_TRUE(itemsOf(started.c().cboEngSearch).isEmpty());
        // Histories the home was installed with are the new user's start.
        EXPECT_EQ(itemsOf(started.c().cboTamilSearch), QStringList({QStringLiteral("installed")}));
        started.c().cboEngSearch->insertItem(0, QStringLiteral("café"));
        started.c().cboTamilSearch->insertItem(0, tamilWord);
        started.window.unload();
        EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(programState().exitCode, 0);
    }
    EXPECT_EQ(user.readFile(QStringLiteral("EnglishList")), "caf\xE9\r\n");
    EXPECT_EQ(user.readFile(QStringLiteral("TamilList")), platform::toAnsi(tamilWord) + "\r\ninstalled\r\n");
    EXPECT_EQ(home.readFile(QStringLiteral("EnglishList")), "<missing>");
    EXPECT_EQ(home.readFile(QStringLiteral("TamilList")), "installed\r\n");

    // The options' choice is the user's; the next start reads it back along with their histories.
    store::Settings tamil;
    tamil.InterfaceLanguage = kTamil;
    {
        StartedWindow started;
        store::writeSettings(programState().DictionaryDb, tamil);
        started.window.unload();
    }
    StartedWindow again;
    EXPECT_TRUE(programState().tamilInterface());
    EXPECT_EQ(itemsOf(again.c().cboEngSearch), QStringList({QStringLiteral("café")}));
    again.window.unload();
    EXPECT_EQ(user.readFile(QStringLiteral("EnglishList")), "caf\xE9\r\n");
}

TEST(MainWindowLook, TextStaysReadableUnderADarkDesktopPalette)
{
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(darkPalette());
    {
        TestHome home;
        home.writeHistory(QStringLiteral("EnglishList"), "run\r\n");
        StartedWindow started;
        frame::MainControls& c = started.c();
        const auto previous = frame::setMessageBoxResponder([](const frame::MessageRequest&) { return int(frame::kMsgYes); });
        QTest::keyClicks(c.cboEngSearch, QStringLiteral("bank"));
        QTest::keyClick(c.cboEngSearch, Qt::Key_Return);
        frame::setMessageBoxResponder(previous);
        ASSERT_EQ(c.lstMainWords->count(), 2);

        frame::HelpWindow help;
        help.openDocument(QStringLiteral(ORVO_BINARY_DIR "/home/Dictionary.hlp"));
        help.resize(400, 200);

        struct Case { const char* name; QWidget* window; QWidget* widget; };
        const Case cases[] = {
            {"English box", &started.window, c.cboEngSearch->lineEdit()},
            {"entry display", &started.window, c.rtfDisplay->viewport()},
            {"result list", &started.window, c.lstMainWords->viewport()},
            {"count caption", &started.window, c.lblCount},
            {"help viewer", &help, help.viewport()},
        };
        // No caret: only the text itself counts.
        c.cmdSearch->setFocus();
        for (const Case& k : cases)
            EXPECT_GE(textContrast(shownOver(k.window, k.widget)), 4.5) << k.name;

        // The progress frame over the display.
        c.Frame1->show();
        c.Label1->setText(QStringLiteral("Loading Words 1234"));
        EXPECT_GE(textContrast(shownOver(&started.window, c.Label1)), 4.5) << "progress caption";
        c.Frame1->hide();

        // The Tamil box with Tamil in it.
        c.cboEngSearch->hide();
        c.cboTamilSearch->show();
        c.cboTamilSearch->setEditText(tamil::unicodeToTam(QStringLiteral("\u0BA4\u0BAE\u0BBF\u0BB4\u0BCD")));
        EXPECT_GE(textContrast(shownOver(&started.window, c.cboTamilSearch->lineEdit())), 4.5) << "Tamil box";
        started.window.unload();
    }
    QApplication::setPalette(desktop);
}
