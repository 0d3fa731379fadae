#include "frame/MainWindow.h"
#include "frame/MessageBox.h"
#include "frame/ProgramState.h"
#include "platform/Ansi.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/RichTextView.h"
#include "platform/Twips.h"
#include "resources/Resources.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPixmapCache>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The compiled-in pictures can be withdrawn to make the box fail as with a broken program file.
static void withdrawPictures() { Q_CLEANUP_RESOURCE(orvo_resources); }

using namespace orvo;
using namespace orvo::frame;
using orvo::platform::Edge;
using orvo::platform::ansiString;
using orvo::platform::twips;

namespace {

struct Caption {
    QString text;
    QString family;
    double size;
    QString tip;
    QString readAs = {}; // the name a screen reader is given
};

// What the box looks like while it is open.
struct Seen {
    bool shown = false;
    QString message, labelTip, labelFamily;
    double labelSize = 0;
    bool labelBold = false;
    QList<Caption> buttons;
    QList<QRectF> buttonTwips; // left, top, width, height
    QRectF labelTwips;
    QPointF boxTwips;
    QPoint boxPixelPos;
    QSizeF boxSize;
    QSize boxPixels, labelPixels, picture;
    QColor corner; // of the background on show
    int focused = -1, defaultButton = -1, cancelButton = -1;
};

QRectF twipsRect(const QWidget* w)
{
    return {twips(w, Edge::Left), twips(w, Edge::Top), twips(w, Edge::Width), twips(w, Edge::Height)};
}

Seen look(const FrmMsgBox& box)
{
    Seen seen;
    seen.shown = box.isVisible();
    seen.message = box.lblMsg()->text();
    seen.labelTip = box.lblMsg()->toolTip();
    seen.labelFamily = box.lblMsg()->font().family();
    seen.labelSize = box.lblMsg()->font().pointSizeF();
    seen.labelBold = box.lblMsg()->font().bold();
    seen.labelTwips = twipsRect(box.lblMsg());
    seen.boxTwips = {twips(&box, Edge::Left), twips(&box, Edge::Top)};
    seen.boxPixelPos = box.pos();
    seen.boxSize = {twips(&box, Edge::Width), twips(&box, Edge::Height)};
    seen.boxPixels = box.size();
    seen.labelPixels = box.lblMsg()->size();
    const QPixmap background = box.SSSplash1()->pixmap();
    seen.picture = background.size();
    if (!background.isNull())
        seen.corner = background.toImage().pixelColor(0, 0);
    for (int i = 0; i < box.cmdRespond().size(); ++i) {
        const CaptionButton* b = box.cmdRespond()[i];
        if (!b->isVisible())
            continue;
        seen.buttons.append({b->caption(), b->font().family(), b->font().pointSizeF(), b->toolTip(),
                             QAccessible::queryAccessibleInterface(const_cast<CaptionButton*>(b))->text(QAccessible::Name)});
        seen.buttonTwips.append(twipsRect(b));
        if (box.focusWidget() == b)
            seen.focused = i;
        if (b->isDefault())
            seen.defaultButton = i;
        if (box.cancelButton() == b)
            seen.cancelButton = i;
    }
    return seen;
}

// Opens a real box, records it while it is open, then answers: presses button `press` by a mouse
// click, by a key, or closes the window when press is -1.
struct Answer {
    int press = 0;
    Qt::Key key = Qt::Key_unknown;
};

qint16 showAndAnswer(const QString& text, qint16 buttons, const QString& tip, Answer answer, Seen* seen)
{
    // Owned here, so that a box that never opens leaves no answer behind for the next one.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [=] {
        auto* box = qobject_cast<FrmMsgBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (seen)
            *seen = look(*box);
        if (answer.key != Qt::Key_unknown)
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, answer.key);
        else if (answer.press < 0)
            box->close();
        else
            QTest::mouseClick(box->cmdRespond()[answer.press], Qt::LeftButton);
    });
    timer.start(0);
    return ShowMessage(text, buttons, tip);
}

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resources::init();
        programState().InterfaceLanguage = kEnglish;
    }
    void TearDown() override { programState().InterfaceLanguage = kEnglish; }
};

const QString kTam = QString::fromLatin1(platform::kTamFamily);

} // namespace

TEST_F(MessageBoxTest, ButtonSetsShowTheirCaptionsAndFontsAndReturnTheirCodes)
{
    const QString ok = ansiString({0xEA, 0x4B});
    const QString no = ansiString({0xDE, 0x99, 0xAC, 0xF4});
    const QString noOfThree = ansiString({0xAB, 0xF5, 0x87, 0xEC, 0xA3, 0x8B});
    const QString cancel = ansiString({0xF3, 0x88, 0xB6});
    const QString arial = QStringLiteral("Arial");
    struct Case {
        qint16 language;
        qint16 buttons;
        QList<Caption> captions;
        QList<qint16> codes;
    };
    const Caption englishOk{QStringLiteral("OK"), arial, 8, QStringLiteral("Ok"), QStringLiteral("OK")};
    const Caption tamilOk{ok, kTam, 11, QStringLiteral("Ok"), QString::fromUtf8("சரி")};
    const Caption three1{noOfThree, kTam, 11.25, QStringLiteral("No"), QString::fromUtf8("வேண்டாம்")};
    const Caption three2{cancel, kTam, 11.25, QStringLiteral("Cancel"), QString::fromUtf8("ரத்து")};
    const QList<Case> cases = {
        {kEnglish, 0, {englishOk}, {6}},
        {kEnglish, 64, {englishOk}, {6}},
        {kTamil, 0, {tamilOk}, {6}},
        {5, 64, {tamilOk}, {6}},
        {kEnglish, 4, {englishOk, {QStringLiteral("Cancel"), arial, 8, QStringLiteral("Cancel"), QStringLiteral("Cancel")}},
         {6, 7}},
        {kTamil, 4, {tamilOk, {no, kTam, 11.25, QStringLiteral("Cancel"), QString::fromUtf8("இல்லை")}}, {6, 7}},
        {kEnglish, 3, {englishOk, three1, three2}, {6, 7, 2}},
        {kTamil, 3, {tamilOk, three1, three2}, {6, 7, 2}},
    };
    for (const Case& c : cases) {
        programState().InterfaceLanguage = c.language;
        for (int press = 0; press < c.codes.size(); ++press) {
            const auto where = ::testing::Message() << "language " << c.language << " set " << c.buttons
                                                    << " button " << press;
            Seen seen;
            const qint16 code = showAndAnswer(QStringLiteral("Word Not Found"), c.buttons,
                                              QStringLiteral("Orvo Dictionary"), {press}, &seen);
            ASSERT_TRUE(seen.shown) << where;
            EXPECT_EQ(code, c.codes[press]) << where;
            EXPECT_EQ(FrmMsgBox::PressedBtn(), c.codes[press]) << where;
            ASSERT_EQ(seen.buttons.size(), c.captions.size()) << where;
            for (int i = 0; i < c.captions.size(); ++i) {
                EXPECT_EQ(seen.buttons[i].text, c.captions[i].text) << where << " caption " << i;
                EXPECT_EQ(seen.buttons[i].family, c.captions[i].family) << where << " font " << i;
                EXPECT_DOUBLE_EQ(seen.buttons[i].size, c.captions[i].size) << where << " size " << i;
                EXPECT_EQ(seen.buttons[i].tip, c.captions[i].tip) << where << " tooltip " << i;
                EXPECT_EQ(seen.buttons[i].readAs, c.captions[i].readAs) << where << " read as " << i;
            }
            const bool english = c.language == kEnglish;
            EXPECT_EQ(seen.labelFamily, english ? QStringLiteral("Times New Roman") : kTam) << where;
            EXPECT_DOUBLE_EQ(seen.labelSize, english ? 10 : 11) << where;
            EXPECT_TRUE(seen.labelBold) << where;
            EXPECT_EQ(seen.message, QStringLiteral("Word Not Found")) << where;
            EXPECT_EQ(seen.labelTip, QStringLiteral("Orvo Dictionary")) << where;
            EXPECT_EQ(seen.focused, 0) << where;
            EXPECT_EQ(seen.defaultButton, c.buttons == 3 || c.buttons == 4 ? 0 : -1) << where;
            EXPECT_EQ(seen.cancelButton, c.buttons == 3 ? 2 : -1) << where;
            EXPECT_FALSE(FrmMsgBox::shared().isVisible()) << where;
            EXPECT_EQ(FrmMsgBox::shared().cmdRespond().size(), 1) << where << ": the added buttons go";
        }
    }
}

TEST_F(MessageBoxTest, KeysPressTheDefaultAndCancelButtonsOnly)
{
    // Esc closes nothing without a cancel button; the one-button box then needs its button.
    struct Case { qint16 buttons; Qt::Key key; qint16 code; };
    for (const Case& c : {Case{3, Qt::Key_Return, 6}, Case{3, Qt::Key_Escape, 2}, Case{4, Qt::Key_Return, 6},
                          Case{0, Qt::Key_Space, 6}}) {
        EXPECT_EQ(showAndAnswer(QStringLiteral("?"), c.buttons, QString(), {0, c.key}, nullptr), c.code)
            << c.buttons << " " << c.key;
    }
    bool escClosed = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<FrmMsgBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
        escClosed = !box->isVisible();
        QTest::mouseClick(box->cmdRespond()[0], Qt::LeftButton);
    });
    EXPECT_EQ(ShowMessage(QStringLiteral("?"), 0, QString()), 6);
    EXPECT_FALSE(escClosed);
}

TEST_F(MessageBoxTest, GeometryFollowsThePictureHolderAndLongTextStaysInTheLabel)
{
    Seen shortBox, longBox, threeBox, twoBox;
    showAndAnswer(QStringLiteral("Word Not Found"), 0, QString(), {0}, &shortBox);
    const QString longText = QStringLiteral("The pronunciation of this word is not installed. ").repeated(12);
    showAndAnswer(longText, 64, QString(), {0}, &longBox);
    showAndAnswer(QStringLiteral("?"), 3, QString(), {0}, &threeBox);
    showAndAnswer(QStringLiteral("?"), 4, QString(), {0}, &twoBox);

    const double pw = 4785, ph = 1920;
    const QRectF button0(pw / 2.264382, ph / 1.595187, pw / 8.909992, ph / 5.223237);
    const QRectF label(pw / 23.23944, ph / 3.56135, pw / 1.090549, ph / 2.946429);
    for (const Seen* seen : {&shortBox, &longBox}) {
        EXPECT_EQ(seen->boxSize, QSizeF(pw, ph));
        EXPECT_EQ(seen->boxPixels, QSize(319, 128));
        EXPECT_EQ(seen->labelPixels, QSize(293, 43)) << "the label does not grow with its text";
        EXPECT_EQ(seen->picture, QSize(315, 124));
        EXPECT_EQ(seen->corner, QColor(Qt::white)) << "ORVENGOK";
        ASSERT_EQ(seen->buttonTwips.size(), 1);
        EXPECT_NEAR(seen->buttonTwips[0].left(), 2113.2, 0.05);
        EXPECT_NEAR(seen->buttonTwips[0].width(), 537.0, 0.05);
        EXPECT_NEAR(seen->buttonTwips[0].top(), 1203.6, 0.05);
        EXPECT_NEAR(seen->buttonTwips[0].height(), 367.6, 0.05);
        EXPECT_FLOAT_EQ(seen->buttonTwips[0].left(), float(button0.left()));
        EXPECT_NEAR(seen->labelTwips.left(), 205.9, 0.05);
        EXPECT_NEAR(seen->labelTwips.width(), 4387.7, 0.05);
        EXPECT_NEAR(seen->labelTwips.top(), 539.1, 0.05);
        EXPECT_NEAR(seen->labelTwips.height(), 651.6, 0.05);
        EXPECT_FLOAT_EQ(seen->labelTwips.height(), float(label.height()));
    }
    EXPECT_EQ(longBox.message, longText);

    // Three buttons: button 0 at its rounded width integer-divided by 7, the others 1.05 widths on.
    const double width = pw / 8.909992;
    ASSERT_EQ(threeBox.buttonTwips.size(), 3);
    EXPECT_FLOAT_EQ(threeBox.buttonTwips[0].left(), 76);
    EXPECT_FLOAT_EQ(threeBox.buttonTwips[1].left(), float(76 + 1.05 * width));
    EXPECT_NEAR(threeBox.buttonTwips[2].left(), 76 + 2.1 * width, 0.01);
    for (const QRectF& b : threeBox.buttonTwips) {
        EXPECT_NEAR(b.top(), ph / 1.595187, 0.01);
        EXPECT_NEAR(b.width(), width, 0.01);
    }

    // Two buttons: the pair is centred, 1.33 widths apart, and both lie inside the box.
    ASSERT_EQ(twoBox.buttonTwips.size(), 2);
    EXPECT_NEAR(twoBox.buttonTwips[0].left(), (pw - 2.33 * width) / 2, 0.01);
    EXPECT_NEAR(twoBox.buttonTwips[1].left() - twoBox.buttonTwips[0].left(), 1.33 * width, 0.01);
    EXPECT_LT(twoBox.buttonTwips[1].right(), pw);
    EXPECT_EQ(twoBox.corner, QColor(Qt::black)) << "ORVENGYES";
    EXPECT_EQ(threeBox.corner, QColor(Qt::white)) << "ORVENGOK";

    // After a three-button box the next box shows button 0 alone, back at its place.
    Seen again;
    showAndAnswer(QStringLiteral("?"), 0, QString(), {0}, &again);
    EXPECT_EQ(again.buttonTwips, shortBox.buttonTwips);
}

TEST_F(MessageBoxTest, BoxIsCentredOverTheDisplayTakingTheAbsoluteValue)
{
    MainWindow main;
    QWidget* display = main.controls().rtfDisplay;
    platform::setTwips(display, Edge::Width, 5940);
    platform::setTwips(display, Edge::Height, 5589);
    struct Case { float left, top; QPointF box; };
    const Case cases[] = {
        {1500, 900, {(5940 - 4785) / 2.0 + 1500, (5589 - 1920) / 2.0 + 900}},
        {-3000, -4000, {std::abs((5940 - 4785) / 2.0 - 3000), std::abs((5589 - 1920) / 2.0 - 4000)}},
    };
    for (const Case& c : cases) {
        platform::setTwips(&main, Edge::Left, c.left);
        platform::setTwips(&main, Edge::Top, c.top);
        Seen seen;
        showAndAnswer(QStringLiteral("?"), 0, QString(), {0}, &seen);
        EXPECT_FLOAT_EQ(seen.boxTwips.x(), float(c.box.x())) << c.left;
        EXPECT_FLOAT_EQ(seen.boxTwips.y(), float(c.box.y())) << c.top;
        EXPECT_EQ(seen.boxPixelPos, QPoint(platform::twipsToPixels(c.box.x()), platform::twipsToPixels(c.box.y())));
    }
}

TEST_F(MessageBoxTest, PressedCodeOutlivesTheBoxAndAFailingBoxReturnsZero)
{
    ASSERT_EQ(showAndAnswer(QStringLiteral("?"), 4, QString(), {1}, nullptr), 7);
    // Closed without a button: the last code pressed in any box.
    EXPECT_EQ(showAndAnswer(QStringLiteral("?"), 0, QString(), {-1}, nullptr), 7);
    EXPECT_EQ(FrmMsgBox::PressedBtn(), 7);

    withdrawPictures();
    QPixmapCache::clear();
    // The three-button box loads no picture of its own: it still opens, without its background.
    for (qint16 buttons : {0, 4}) {
        Seen seen;
        EXPECT_EQ(showAndAnswer(QStringLiteral("?"), buttons, QString(), {0}, &seen), 0) << buttons;
        EXPECT_FALSE(seen.shown) << buttons;
        EXPECT_EQ(FrmMsgBox::PressedBtn(), 7) << buttons;
    }
    resources::init();
    EXPECT_EQ(showAndAnswer(QStringLiteral("?"), 3, QString(), {2}, nullptr), 2);
}

TEST_F(MessageBoxTest, ResponderAnswersInsteadOfTheBox)
{
    QList<MessageRequest> asked;
    int answer = 7;
    const MessageBoxResponder previous = setMessageBoxResponder([&](const MessageRequest& request) {
        asked.append(request);
        return answer;
    });
    programState().InterfaceLanguage = kTamil;
    const QString tamil = ansiString({0xAA, 0xF5});
    EXPECT_EQ(ShowMessage(tamil, 4, QStringLiteral("Word Not Found")), 7);
    answer = 2; // not a button of the two-button box: as if closed without a button
    EXPECT_EQ(ShowMessage(tamil, 4, QString()), 7);
    answer = 6;
    EXPECT_EQ(ShowMessage(QStringLiteral("x"), 0, QString()), 6);
    EXPECT_FALSE(FrmMsgBox::shared().isVisible());
    setMessageBoxResponder(previous);

    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[0].text, tamil);
    EXPECT_EQ(asked[0].buttons, 4);
    EXPECT_EQ(asked[0].tooltip, QStringLiteral("Word Not Found"));
    EXPECT_EQ(asked[0].language, kTamil);
}
