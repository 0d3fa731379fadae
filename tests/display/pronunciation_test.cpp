#include "display/EntryRenderer.h"
#include "display/Pronunciation.h"
#include "display/SoundCheck.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "frame/Texts.h"
#include "lookup/WordSearch.h"
#include "platform/Ansi.h"
#include "platform/InstallHome.h"
#include "platform/PictureBox.h"
#include "platform/Pictures.h"
#include "platform/Settings.h"
#include "platform/RichTextView.h"
#include "store/Database.h"
#include "store/DictionaryWriter.h"
#include "store/SettingsRecord.h"
#include "support/SpokenClips.h"
#include "support/StartedWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace orvo;
using orvo::testing::StartedWindow;

namespace {

// The fixture dictionary with clips for a few words of its entries, and rows whose clips cannot be
// had: "lovers" names an archive that is not there, "concatenate" a number beyond its archive's table.
void installWithClips(const QString& databasePath)
{
    StartedWindow::copyFixture(databasePath);
    QList<store::SoundRow> rows = orvo::testing::writeClipArchives(
        orvo::testing::homeOfDictionary(databasePath),
        {{"dog", "dog"}, {"cat", "cat"}, {"icecream", "ice cream"}, {"member", "member"}});
    rows << store::SoundRow{"lovers", "q1"} << store::SoundRow{"concatenate", "c99"};
    store::replaceSoundRows(databasePath, platform::databasePassword(), rows);
}

StartedWindow::Setup installing(StartedWindow::Install install)
{
    StartedWindow::Setup setup;
    setup.dictionary = std::move(install);
    return setup;
}

// The fixture dictionary with n sound rows (no clips) and the given interface language.
StartedWindow::Install withSoundRows(int n, const QString& language)
{
    return [n, language](const QString& databasePath) {
        StartedWindow::copyFixture(databasePath);
        QList<store::SoundRow> rows;
        for (int i = 1; i <= n; ++i)
            rows << store::SoundRow{QStringLiteral("word%1").arg(i), QStringLiteral("w%1").arg(i)};
        store::replaceSoundRows(databasePath, platform::databasePassword(), rows);
        const store::Database db = store::Database::open(databasePath, false, false, platform::databaseConnectString());
        store::Settings settings = store::readSettings(db);
        settings.InterfaceLanguage = language == u"T" ? kTamil : kEnglish;
        store::writeSettings(db, settings);
    };
}

class SoundWindow : public StartedWindow {
public:
    SoundWindow()
        : StartedWindow(installing(installWithClips))
    {
    }

    platform::RichTextView& view() { return *c().rtfDisplay; }
    QString playingFile() const { return home.programFile(QLatin1String(display::kPlayingFileName)); }

    void search(const QString& word)
    {
        c().cboEngSearch->setEditText(word);
        lookup::cmdSearchClick(window);
    }
    // A left press with exactly Ctrl, the caret inside the first occurrence of text.
    void ctrlPressInside(const QString& text)
    {
        const int at = view().text().indexOf(text);
        ASSERT_GE(at, 0) << text.toStdString() << " not in " << view().text().toStdString();
        view().setSelStart(at + 1);
        display::rtfDisplayMouseDown(window, 1, 2);
    }
    QStringList tooltips() const
    {
        QStringList out;
        for (const frame::MessageRequest& r : requests)
            out << r.tooltip;
        return out;
    }
};

class Pronunciation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.started) << w.plain.messages.join(QLatin1Char('|')).toStdString();
        w.search("dog");
        ASSERT_TRUE(w.view().text().startsWith(u"dog")) << w.view().text().toStdString();
    }
    SoundWindow w;
};

} // namespace

TEST_F(Pronunciation, CtrlClickPlaysTheWordAndRunsNoLookUp)
{
    platform::RichTextView& view = w.view();
    const QString entry = view.text();
    QApplication::processEvents();
    QTextCursor at(view.document());
    at.setPosition(entry.indexOf(u"member") + 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, view.cursorRect(at).center());

    EXPECT_TRUE(w.messageTexts().isEmpty()) << w.messageTexts().join('|').toStdString();
    EXPECT_EQ(w.window.state().PickedWord, u"member");
    EXPECT_EQ(w.window.state().SearchKind, kPickedWordSearch);
    EXPECT_FALSE(w.window.state().DisplayMouseDown) << "the click of the same press took the flag";
    EXPECT_EQ(view.text(), entry) << "no look-up replaced the entry";
    EXPECT_EQ(w.listed(), QStringList{"dog"});
    EXPECT_EQ(view.selStart(), 0);
    EXPECT_FALSE(QFile::exists(w.playingFile()));
}

TEST_F(Pronunciation, TheEntryStaysWhereTheReaderScrolledIt)
{
    QString content;
    for (int n = 1; n <= 60; ++n)
        content += QStringLiteral("<EB>%1.<E>a dog line\n").arg(n);
    display::RenderEntry(w.window, content + QStringLiteral("<E>the last member"), QString());
    platform::RichTextView& view = w.view();
    view.setSelStart(int(view.text().size()) - 2);
    QApplication::processEvents();
    const int scrolled = view.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    QTextCursor at(view.document());
    at.setPosition(int(view.text().indexOf(u"member")) + 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, view.cursorRect(at).center());
    QApplication::processEvents();
    EXPECT_EQ(w.window.state().PickedWord, u"member");
    EXPECT_EQ(view.selStart(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
}

TEST_F(Pronunciation, TheWordPlayedIsTheOneAClickWouldPick)
{
    const QString notAvailable = frame::englishText(frame::Text::PronunciationNotAvailable);
    const QString filesMissing = frame::englishText(frame::Text::FilesMissing);
    WindowState& state = w.window.state();
    struct Case {
        const char* name;
        std::function<void()> press;
        const char* picked;     // PickedWord afterwards
        QString message;        // the one message shown, or none
        bool row = true;        // the word has a sound row: a Wave.mp3 left from before goes
    };
    const Case cases[] = {
        {"a word with a clip, its brackets stripped", [&] { w.ctrlPressInside("(cat and"); }, "cat", {}},
        {"a word whose archive is missing", [&] { w.ctrlPressInside("lovers"); }, "lovers", filesMissing},
        {"a clip beyond its archive's table", [&] { w.ctrlPressInside("concatenate"); }, "concatenate", notAvailable},
        {"a word without a row", [&] { w.ctrlPressInside("barked"); }, "barked", notAvailable, false},
        {"text selected: the word last picked",
         [&] {
             state.PickedWord = QStringLiteral("dog");
             w.view().setSelStart(5);
             w.view().setSelLength(3);
             display::rtfDisplayMouseDown(w.window, 1, 2);
         },
         "dog", {}},
        {"caret at the end: the word last picked",
         [&] {
             state.PickedWord = QStringLiteral("lovers");
             w.view().setSelStart(int(w.view().text().size()));
             display::rtfDisplayMouseDown(w.window, 1, 2);
         },
         "lovers", filesMissing},
        {"no word known: the empty key",
         [&] {
             state.PickedWord.clear();
             w.view().setSelStart(int(w.view().text().size()));
             display::rtfDisplayMouseDown(w.window, 1, 2);
         },
         "", notAvailable, false},
    };
    for (const Case& c : cases) {
        w.requests.clear();
        if (c.row)
            w.home.writeHistory(QLatin1String(display::kPlayingFileName), "left from before");
        c.press();
        EXPECT_EQ(state.PickedWord, QString::fromLatin1(c.picked)) << c.name;
        EXPECT_EQ(w.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
        EXPECT_TRUE(state.DisplayMouseDown) << c.name << ": the click that follows is claimed";
        EXPECT_FALSE(QFile::exists(w.playingFile())) << c.name << ": no temporary file is left";
        EXPECT_EQ(w.listed(), QStringList{"dog"}) << c.name;
        state.DisplayMouseDown = false;
    }
    EXPECT_EQ(w.requests.value(0).buttons, frame::kMsgBoxInformation);
}

TEST_F(Pronunciation, APhraseIsPlayedByItsKeyWithoutSeparators)
{
    display::RenderEntry(w.window, "<E>an ice-cream cone", "");
    w.ctrlPressInside("ice-cream cone");
    EXPECT_EQ(w.window.state().PickedWord, u"ice-cream");
    EXPECT_TRUE(w.messageTexts().isEmpty()) << w.messageTexts().join('|').toStdString();
}

TEST_F(Pronunciation, AClaimLeftByAMessageBoxDoesNotSwallowTheNextClick)
{
    // The message box took the release of the pronunciation press: its click never came.
    w.ctrlPressInside("barked");
    ASSERT_EQ(w.messageTexts().size(), 1);
    ASSERT_TRUE(w.window.state().DisplayMouseDown);

    platform::RichTextView& view = w.view();
    QApplication::processEvents();
    QTextCursor at(view.document());
    at.setPosition(view.text().indexOf(u"(cat") + 2);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(at).center());
    EXPECT_EQ(w.listed().value(0), u"cat") << "the plain click looked its word up";
    EXPECT_TRUE(view.text().startsWith(u"cat")) << view.text().toStdString();
}

TEST_F(Pronunciation, OtherPressesAreNotPronunciations)
{
    const struct {
        int button, shift;
    } presses[] = {{1, 0}, {2, 2}, {4, 2}, {1, 3}, {1, 6}, {1, 1}};
    for (const auto& p : presses) {
        w.window.state().DisplayMouseDown = true;
        w.window.state().PickedWord = QStringLiteral("dog");
        w.view().setSelStart(int(w.view().text().indexOf(u"barked")) + 1);
        display::rtfDisplayMouseDown(w.window, p.button, p.shift);
        EXPECT_FALSE(w.window.state().DisplayMouseDown) << p.button << '/' << p.shift << ": the claim ends";
        EXPECT_TRUE(w.requests.isEmpty()) << p.button << '/' << p.shift;
        EXPECT_EQ(w.window.state().PickedWord, u"dog") << p.button << '/' << p.shift;
        EXPECT_NE(w.view().selStart(), 0) << "the caret stays where the press put it";
    }
}

TEST_F(Pronunciation, MessagesInTheTamilInterface)
{
    programState().InterfaceLanguage = kTamil;
    w.ctrlPressInside("barked");
    w.ctrlPressInside("lovers");
    EXPECT_EQ(w.messageTexts(), (QStringList{frame::tamilText(frame::Text::PronunciationNotAvailable),
                                             frame::tamilText(frame::Text::FilesMissing)}));
    EXPECT_EQ(w.tooltips(), (QStringList{"Pronunciation help not available", "Files Missing. Reinstall the Software"}));
    EXPECT_TRUE(frame::tamilText(frame::Text::PronunciationNotAvailable).contains(QStringLiteral("\r\n ")));

    programState().InterfaceLanguage = kEnglish;
    w.requests.clear();
    w.ctrlPressInside("barked");
    EXPECT_EQ(w.tooltips(), QStringList{"21. Pronunciation help not available"});
}

TEST_F(Pronunciation, PlayPronunciationPlaysAClipOnceAndLeavesNothingBehind)
{
    const QString reference = [&] {
        const store::Recordset row = programState().DictionaryDb.openRecordset(
            QStringLiteral("Select * from sound where word = ?"), {QStringLiteral("dog")});
        return row.field(1).toString();
    }();
    w.home.writeHistory(QLatin1String(display::kPlayingFileName), "left from before");
    EXPECT_EQ(display::PlayPronunciation(reference), platform::PlayOutcome::Ended);
    EXPECT_FALSE(QFile::exists(w.playingFile()));

    // A program folder that cannot take the file: the per-user folder does, for this one playing.
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(w.playingFile() + QStringLiteral("/inside"));
    const QString userFile = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                 .filePath(QLatin1String(display::kPlayingFileName));
    EXPECT_EQ(display::PlayPronunciation(reference), platform::PlayOutcome::Ended);
    EXPECT_FALSE(QFile::exists(userFile));
    EXPECT_TRUE(w.requests.isEmpty()) << w.messageTexts().join('|').toStdString();
    QStandardPaths::setTestModeEnabled(false);
}

TEST(SoundLogo, ShownWhenTheSoundTableHoldsMoreThanTenRows)
{
    const struct {
        int rows;
        const char* language;
        const char* logo; // nullptr: the logo of the interface stays
    } cases[] = {
        {10, "E", nullptr}, {11, "E", "ORVENGSOUND"}, {11, "T", "ORVTAMSOUND"}, {0, "T", nullptr},
    };
    for (const auto& c : cases) {
        StartedWindow w(installing(withSoundRows(c.rows, QString::fromLatin1(c.language))));
        ASSERT_TRUE(w.started) << c.rows;
        EXPECT_EQ(w.window.state().SoundInstalled, c.logo != nullptr) << c.rows << c.language;
        const QString expected = c.logo ? QString::fromLatin1(c.logo)
                                        : (QLatin1String(c.language) == u"T" ? QStringLiteral("ORVTAMIL") : QStringLiteral("ORVENG"));
        EXPECT_EQ(w.c().Image1->pixmap().toImage(), platform::loadResourceBitmap(expected).toImage())
            << c.rows << c.language << " shows " << expected.toStdString();
    }
}
