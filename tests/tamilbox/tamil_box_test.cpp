// The Tamil search box in the real main window over the fixture dictionary, driven with key and mouse
// events.
#include "frame/MainWindow.h"
#include "frame/ProgramState.h"
#include "language/SearchLanguage.h"
#include "lookup/ExtendedSearch.h"
#include "platform/Ansi.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/RichTextView.h"
#include "platform/Twips.h"
#include "support/StartedWindow.h"
#include "tamil/KeyBoard.h"
#include "tamil/TamConverter.h"
#include "tamilbox/KeyboardWindow.h"
#include "tamilbox/TamilBox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace orvo;
using orvo::testing::PlainMessageRecorder;
using orvo::testing::TestHome;

namespace {

std::vector<int> codesOf(const QString& text)
{
    std::vector<int> codes;
    for (QChar ch : text)
        codes.push_back(platform::ansiByte(ch));
    return codes;
}

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The started window over the fixture dictionary, driven through the Tamil box.
class TamilWindow : public orvo::testing::StartedWindow {
public:
    explicit TamilWindow(const QByteArray& tamilHistory = {})
        : StartedWindow(Setup{copyFixture, {}, {}, tamilHistory})
    {
    }

    QComboBox* box() { return window.controls().cboTamilSearch; }
    QLineEdit* edit() { return box()->lineEdit(); }

    void chooseTamil()
    {
        c().cmdTamil->click();
        QApplication::processEvents();
    }
    void type(const char* keys) { QTest::keyClicks(box(), QString::fromLatin1(keys)); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(box(), key, modifiers); }
};

class TamilBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(QStringLiteral(ORVO_BINARY_DIR "/fixtures/fixture.dll")))
            << "build the target orvo_fixture_dictionary first";
    }
};

} // namespace

TEST_F(TamilBox, TamilButtonAndF3SwitchTheBoxes)
{
    TamilWindow w;
    ASSERT_TRUE(w.started) << w.plain.messages.join(QLatin1Char('|')).toStdString();
    auto& c = w.c();
    c.cboEngSearch->setEditText(QStringLiteral("bank"));
    w.chooseTamil();
    EXPECT_TRUE(c.cboTamilSearch->isVisible());
    EXPECT_FALSE(c.cboEngSearch->isVisible());
    EXPECT_TRUE(c.cboTamilSearch->hasFocus());
    EXPECT_TRUE(c.cboTamilSearch->currentText().isEmpty());
    EXPECT_EQ(w.window.state().SearchLanguage, kTamilBox);
    EXPECT_TRUE(platform::isTamFamily(c.cboTamilSearch->font().family()));
    EXPECT_TRUE(c.cmdExtended->isDefault());
    EXPECT_FALSE(c.cmdSearch->isDefault());
    EXPECT_FALSE(c.cmdTamil->isEnabled());
    EXPECT_TRUE(c.cmdEnglish->isEnabled());
    EXPECT_FALSE(c.lblCount->isVisible());
    EXPECT_EQ(c.lstMainWords->count(), 0);
    EXPECT_EQ(c.rtfDisplay->text(), QStringLiteral(" "));
    // first in the tab order: the first control after the window that takes Tab
    QWidget* first = w.window.nextInFocusChain();
    while (first && !(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    EXPECT_TRUE(first == c.cboTamilSearch || c.cboTamilSearch->isAncestorOf(first));
    // placed by the switch's divisors
    const float refWidth = platform::twips(c.Picture1, platform::Edge::Width);
    const float refHeight = platform::twips(c.Picture1, platform::Edge::Height);
    EXPECT_FLOAT_EQ(platform::twips(c.cboTamilSearch, platform::Edge::Top), float(refHeight / 4.166292));
    EXPECT_FLOAT_EQ(platform::twips(c.cboTamilSearch, platform::Edge::Left), float(refWidth / 1.4));

    w.type("h");
    w.press(Qt::Key_F3);
    EXPECT_EQ(w.window.state().SearchLanguage, kEnglishBox);
    EXPECT_TRUE(c.cboEngSearch->isVisible());
    EXPECT_TRUE(c.cboEngSearch->hasFocus());
    EXPECT_FALSE(c.cmdEnglish->isEnabled());
    EXPECT_FALSE(c.cmdExtended->isDefault());
}

TEST_F(TamilBox, TypedKeysComposeAndAMouseMovedCaretClosesTheConsonant)
{
    TamilWindow w;
    ASSERT_TRUE(w.started);
    w.chooseTamil();
    w.type("ppwmf");  // ண்ணீர்
    EXPECT_EQ(codesOf(w.box()->currentText()), (std::vector<int>{135, 97, 152}));
    EXPECT_EQ(w.window.state().TamilTextLength, 3);
    EXPECT_EQ(w.window.state().TamilSelStart, 3);

    w.box()->setEditText(QString());
    w.type("lh");  // த க, ka still open
    QTest::mouseClick(w.edit(), Qt::LeftButton, {}, QPoint(1, w.edit()->height() / 2));
    ASSERT_EQ(w.edit()->cursorPosition(), 0);
    w.type("s");
    EXPECT_EQ(codesOf(w.box()->currentText()), (std::vector<int>{222, 238, 232}));

    // Arrow keys close it too; Shift alone keeps the entry shown.
    w.box()->setEditText(QString());
    w.type("h");
    w.press(Qt::Key_Left);
    w.press(Qt::Key_Right);
    w.type("s");
    EXPECT_EQ(codesOf(w.box()->currentText()), (std::vector<int>{232, 222}));
}

TEST_F(TamilBox, UnicodeTamilFromAnInputMethodOrAPasteBecomesTam)
{
    TamilWindow w;
    ASSERT_TRUE(w.started);
    w.chooseTamil();
    w.edit()->insert(u("நீர்"));
    EXPECT_EQ(w.box()->currentText(), tamil::unicodeToTam(u("நீர்")));
    EXPECT_EQ(w.edit()->cursorPosition(), 2);

    w.box()->setEditText(QString());
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, u("க"));
    QApplication::sendEvent(w.box(), &press);
    w.type("s");  // the typed letter is no open consonant of the keyboard
    EXPECT_EQ(codesOf(w.box()->currentText()), (std::vector<int>{232, 222}));

    // Characters no TAM byte holds are dropped.
    w.box()->setEditText(QString());
    w.edit()->insert(u("a中b"));
    EXPECT_EQ(w.box()->currentText(), QStringLiteral("ab"));
}

TEST_F(TamilBox, EnterFindsTheHeadwordsWhoseEntriesHoldTheTamilWord)
{
    TamilWindow w;
    ASSERT_TRUE(w.started);
    w.chooseTamil();
    w.type(";wmf");  // நீர்
    ASSERT_EQ(codesOf(w.box()->currentText()), (std::vector<int>{99, 152}));
    w.press(Qt::Key_Return);
    const QStringList found = w.listed();
    ASSERT_FALSE(found.isEmpty()) << w.messageTexts().join(QLatin1Char('|')).toStdString();
    for (const QString& item : found)
        EXPECT_TRUE(item.startsWith(QLatin1String("water"))) << item.toStdString();
    EXPECT_TRUE(w.messageTexts().isEmpty()) << w.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.box()->itemText(0), w.box()->currentText());

    // சிர் is the same bytes but for the case of one: 'C' (67) where நீர் has 'c' (99). With நீர் in the
    // history, the box itself must not turn one into the other either.
    w.box()->setEditText(QString());
    w.type("[smf");
    ASSERT_EQ(codesOf(w.box()->currentText()), (std::vector<int>{67, 152}));
    w.requests.clear();
    w.press(Qt::Key_Return);
    EXPECT_TRUE(w.listed().isEmpty()) << w.listed().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(w.messageTexts().isEmpty());
}

TEST_F(TamilBox, TabAndShiftTabMoveTheFocusAndKeepTheResult)
{
    TamilWindow w;
    w.chooseTamil();
    QApplication::setActiveWindow(&w.window);
    QWindow* keys = w.window.windowHandle();
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        w.box()->setEditText(QString());
        w.type(";wmf"); // நீர்
        w.press(Qt::Key_Return);
        const QStringList found = w.listed();
        ASSERT_FALSE(found.isEmpty());
        const QString typed = w.box()->currentText();
        const QString entry = w.c().rtfDisplay->text();
        w.box()->setFocus();
        QTest::keyClick(keys, modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        EXPECT_FALSE(w.box()->hasFocus()) << int(modifiers);
        EXPECT_EQ(w.box()->currentText(), typed) << "no glyph is typed for Tab";
        EXPECT_EQ(w.listed(), found);
        EXPECT_EQ(w.c().rtfDisplay->text(), entry);
    }
}

TEST_F(TamilBox, DownWalksTheHistoryWithoutSearchingAndEnterSearchesThePick)
{
    const QString water = tamil::unicodeToTam(u("நீர்"));
    const QString book = tamil::unicodeToTam(u("நூல்"));
    TamilWindow w(platform::toAnsi(book + QStringLiteral("\r\n") + water + QStringLiteral("\r\n")));
    ASSERT_TRUE(w.started);
    w.chooseTamil();
    w.box()->setCurrentIndex(0);
    w.press(Qt::Key_Down);
    EXPECT_EQ(w.box()->currentText(), water);
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_FALSE(w.window.state().ComboKeyNavigation);
    w.press(Qt::Key_Return);
    ASSERT_FALSE(w.listed().isEmpty());
    EXPECT_TRUE(w.listed().first().startsWith(QLatin1String("water")));
}

TEST_F(TamilBox, PageDownAndUpStepTheHeadwordsAndAreSwallowed)
{
    TamilWindow w;
    ASSERT_TRUE(w.started);
    w.chooseTamil();
    w.type(";wmf");
    w.press(Qt::Key_Return);
    ASSERT_FALSE(w.listed().isEmpty());
    const QString before = w.listed().first();
    w.press(Qt::Key_PageDown);
    EXPECT_EQ(w.window.state().SearchLanguage, kEnglishBox);
    ASSERT_FALSE(w.listed().isEmpty());
    EXPECT_NE(w.listed().first(), before);
}

TEST_F(TamilBox, F8DocksTheKeyboardWindowAndEnglishClosesIt)
{
    TamilWindow w;
    ASSERT_TRUE(w.started);
    w.chooseTamil();
    const int left = w.window.frameGeometry().left();
    const int screenHeight = w.window.screen()->geometry().height();

    w.press(Qt::Key_F8);
    tamilbox::KeyboardWindow* keyboard = tamilbox::keyboardWindow(w.window);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_FALSE(keyboard->SSSplash1->pixmap().isNull());
    EXPECT_EQ(keyboard->size(), QSize(511, 111));
    const QRect main = w.window.frameGeometry();
    EXPECT_EQ(keyboard->frameGeometry().top(), main.top() + main.height());
    EXPECT_EQ(keyboard->frameGeometry().left(), main.left() + (main.width() - keyboard->frameGeometry().width()) / 2);
    EXPECT_EQ(main.top(), (screenHeight - main.height() - keyboard->frameGeometry().height()) / 2);
    EXPECT_TRUE(w.box()->hasFocus());

    w.press(Qt::Key_F8);
    EXPECT_EQ(tamilbox::keyboardWindow(w.window), nullptr);
    EXPECT_EQ(w.window.frameGeometry().top(), (screenHeight - w.window.frameGeometry().height()) / 2);
    EXPECT_EQ(w.window.frameGeometry().left(), left);

    w.press(Qt::Key_F8);
    ASSERT_NE(tamilbox::keyboardWindow(w.window), nullptr);
    w.c().cmdEnglish->click();
    EXPECT_EQ(tamilbox::keyboardWindow(w.window), nullptr);
}

TEST_F(TamilBox, AltShortcutsNeedAltAlone)
{
    TamilWindow w;
    ASSERT_TRUE(w.started);
    w.chooseTamil();
    w.type(";wmf");
    w.press(Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w.listed().isEmpty());
    EXPECT_EQ(codesOf(w.box()->currentText()), (std::vector<int>{99, 152}));
    w.press(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(w.listed().isEmpty());
}
