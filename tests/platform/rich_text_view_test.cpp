#include "platform/Ansi.h"
#include "platform/RichTextView.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using orvo::platform::RichTextView;
using orvo::platform::ansiString;
using orvo::platform::fromAnsi;

namespace {

struct Style {
    QString font;
    double size;
    bool bold;
    bool italic;
    quint32 color;
    int offset;
};

void setStyle(RichTextView& view, const Style& s)
{
    view.setSelFontName(s.font);
    view.setSelFontSize(s.size);
    view.setSelBold(s.bold);
    view.setSelItalic(s.italic);
    view.setSelColor(s.color);
    view.setSelCharOffset(s.offset);
}

Style styleOf(const RichTextView& view)
{
    return {view.selFontName(), view.selFontSize(), view.selBold(), view.selItalic(), view.selColor(),
            view.selCharOffset()};
}

void expectStyle(const Style& got, const Style& want, const QString& where)
{
    EXPECT_EQ(got.font, want.font) << where.toStdString();
    EXPECT_DOUBLE_EQ(got.size, want.size) << where.toStdString();
    EXPECT_EQ(got.bold, want.bold) << where.toStdString();
    EXPECT_EQ(got.italic, want.italic) << where.toStdString();
    EXPECT_EQ(got.color, want.color) << where.toStdString();
    EXPECT_EQ(got.offset, want.offset) << where.toStdString();
}

void select(RichTextView& view, int start, int length)
{
    view.setSelStart(start);
    view.setSelLength(length);
}

class RichTextViewTest : public ::testing::Test {
protected:
    RichTextViewTest()
    {
        view.resize(400, 300);
        view.show();
    }
    // Pieces written the renderer's way: style, then insert, never moving the caret in between.
    void write(const QString& piece, const Style& style)
    {
        setStyle(view, style);
        view.setSelText(piece);
    }
    RichTextView view;
};

const Style kArial{"Arial", 10, false, false, 0, 0};
const Style kTamil{"TAM_Aniezhai", 12, true, false, 0, 0};

TEST_F(RichTextViewTest, PositionsAndTextMatchTheWrittenCharactersOneToOne)
{
    // Every glyph byte of TAM text, no-break space included, is one position.
    QByteArray glyphs;
    for (int b = 0x20; b < 0x100; ++b)
        glyphs.append(char(b));
    const QString tamil = fromAnsi(glyphs);
    write(QStringLiteral("cat "), kArial);
    write(tamil, kTamil);
    write(QStringLiteral(" end"), kArial);

    const QString expected = QStringLiteral("cat ") + tamil + QStringLiteral(" end");
    ASSERT_EQ(view.text(), expected);
    EXPECT_EQ(view.selStart(), expected.size()); // the caret stands after the last piece
    EXPECT_EQ(view.selLength(), 0);

    const struct { int start, length; } cases[] = {{0, 3}, {4, 1}, {0x80 + 4, 32}, {100, 200}, {200, 5}};
    for (const auto& c : cases) {
        select(view, c.start, c.length);
        EXPECT_EQ(view.selStart(), c.start);
        EXPECT_EQ(view.selLength(), std::min<int>(c.length, expected.size() - c.start));
        EXPECT_EQ(view.selText(), expected.mid(c.start, c.length)) << c.start;
    }

    // Out-of-range caret and selection are clamped.
    view.setSelStart(-5);
    EXPECT_EQ(view.selStart(), 0);
    view.setSelStart(10'000);
    EXPECT_EQ(view.selStart(), expected.size());
    view.setSelLength(3);
    EXPECT_EQ(view.selLength(), 0);
}

TEST_F(RichTextViewTest, ALineBreakIsOneCharacter)
{
    view.setSelText(QStringLiteral("one\r\ntwo\nthree"));
    EXPECT_EQ(view.text(), QStringLiteral("one\ntwo\nthree"));
    select(view, 4, 3);
    EXPECT_EQ(view.selText(), QStringLiteral("two"));
}

TEST_F(RichTextViewTest, EmptyingTheViewLeavesTheCaretAtZeroAndKeepsTheInsertionStyle)
{
    write(QStringLiteral("bank "), kTamil);
    select(view, 1, 2);
    view.setText(QString());
    EXPECT_EQ(view.text(), QString());
    EXPECT_EQ(view.selStart(), 0);
    EXPECT_EQ(view.selLength(), 0);
    expectStyle(styleOf(view), kTamil, "after emptying");
}

TEST_F(RichTextViewTest, EachPieceKeepsItsStyle)
{
    const Style styles[] = {
        {"Arial", 10, false, false, 0, 0},
        {"Arial", 10, true, false, 0xFF0000, 0},       // blue headword
        {"Arial", 8, false, true, 0, 50},              // raised homonym number
        {"TAM_Aniezhai", 12, true, false, 3342489, 0}, // highlight colour
        {"Arial", 10, false, true, 200, 80},
    };
    const QString pieces[] = {"plain ", "bank", " 2", "\xAA\xEA", "last"};
    for (int i = 0; i < 5; ++i) {
        write(pieces[i], styles[i]);
        expectStyle(styleOf(view), styles[i], "insertion style " + QString::number(i));
    }
    int start = 0;
    for (int i = 0; i < 5; ++i) {
        select(view, start, int(pieces[i].size()));
        expectStyle(styleOf(view), styles[i], "piece " + pieces[i]);
        start += int(pieces[i].size());
    }
}

TEST_F(RichTextViewTest, FontNameIsNullOverASelectionInMoreThanOneFont)
{
    write(QStringLiteral("the "), kArial);
    write(fromAnsi(QByteArray("\xAA\xEA\xA3")), kTamil);
    write(QStringLiteral(" cat"), kArial);
    const struct { int start, length; QString font; } cases[] = {
        {0, 4, "Arial"}, {4, 3, "TAM_Aniezhai"}, {5, 1, "TAM_Aniezhai"},
        {2, 3, QString()}, {6, 3, QString()}, {0, 10, QString()},
    };
    for (const auto& c : cases) {
        select(view, c.start, c.length);
        EXPECT_EQ(view.selFontName(), c.font) << c.start << "+" << c.length;
        EXPECT_EQ(view.selFontName().isNull(), c.font.isNull()) << c.start << "+" << c.length;
    }
}

TEST_F(RichTextViewTest, InsertingOverASelectionReplacesItInTheCurrentStyle)
{
    write(QStringLiteral("a cat sat"), kArial);
    select(view, 2, 3);
    const Style red{"TAM_Aniezhai", 12, false, true, 200, 0};
    setStyle(view, red);              // also restyles the selected "cat"
    view.setSelText(QStringLiteral("dog"));
    EXPECT_EQ(view.text(), QStringLiteral("a dog sat"));
    EXPECT_EQ(view.selStart(), 5);
    EXPECT_EQ(view.selLength(), 0);
    select(view, 2, 3);
    expectStyle(styleOf(view), red, "dog");
    select(view, 5, 4);
    expectStyle(styleOf(view), kArial, "rest");
}

// The bottom row of dark pixels of the glyphs in [x0, x1).
int inkBottom(const QImage& image, int x0, int x1)
{
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = x0; x < x1; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return y;
    return -1;
}

TEST_F(RichTextViewTest, ARaisedOffsetIsADistanceInPointsWhateverTheFontSize)
{
    // 80 twips are 4 pt, 5.33 px at 96 dpi; 300 twips 20 px.
    const struct { double size; int twips; } cases[] = {{10, 80}, {24, 80}, {10, 300}, {24, 0}};
    for (const auto& c : cases) {
        view.setText(QStringLiteral("\n"));
        view.setSelStart(1);
        const Style base{"Arial", c.size, false, false, 0, 0};
        write(QStringLiteral("x"), base);
        write(QStringLiteral("x"), {"Arial", c.size, false, false, 0, c.twips});
        QApplication::processEvents();

        const QFontMetricsF metrics(QFont("Arial", int(c.size)));
        const int w = int(metrics.horizontalAdvance('x'));
        QImage image(view.viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        view.viewport()->render(&image);
        const int x0 = int(view.document()->documentMargin());
        const int raise = inkBottom(image, x0, x0 + w) - inkBottom(image, x0 + w + 1, x0 + 2 * w);
        EXPECT_NEAR(raise, c.twips * view.logicalDpiY() / 1440.0, 1.0) << c.size << " pt, " << c.twips;
    }
}

TEST_F(RichTextViewTest, IndentsReadBackInTwips)
{
    view.setSelIndent(50);
    view.setSelHangingIndent(75);
    write(QStringLiteral("entry text"), kArial);
    EXPECT_EQ(view.selIndent(), 50);
    EXPECT_EQ(view.selHangingIndent(), 75);
    EXPECT_EQ(view.selRightIndent(), 0);
    view.setSelRightIndent(120);
    EXPECT_EQ(view.selIndent(), 50);
    EXPECT_EQ(view.selRightIndent(), 120);
    view.setText(QString());
    EXPECT_EQ(view.selIndent(), 0);
    EXPECT_EQ(view.selHangingIndent(), 0);
}

TEST_F(RichTextViewTest, MouseAndKeyEventsCarryButtonAndShiftState)
{
    write(QStringLiteral("the cat sat on the mat"), kArial);
    view.setSelStart(0);
    QApplication::processEvents();
    QTextCursor at(view.document());
    at.setPosition(5); // inside "cat"
    const QPoint inCat = view.cursorRect(at).center();

    QSignalSpy down(&view, &RichTextView::mouseDown);
    QSignalSpy clicks(&view, &RichTextView::clicked);
    QSignalSpy doubles(&view, &RichTextView::doubleClicked);
    QSignalSpy keys(&view, &RichTextView::keyUp);
    QSignalSpy focus(&view, &RichTextView::gotFocus);
    int caretAtDown = -1;
    QObject::connect(&view, &RichTextView::mouseDown, [&] { caretAtDown = view.selStart(); });

    view.setSelStart(20); // pending caret move, shown when the press arrives
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, inCat);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), 1);
    EXPECT_EQ(down[0][1].toInt(), 2);
    EXPECT_EQ(caretAtDown, 5); // the caret already stands where the user pressed
    EXPECT_EQ(clicks.count(), 1);

    QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::ShiftModifier, inCat);
    ASSERT_EQ(down.count(), 2);
    EXPECT_EQ(down[1][0].toInt(), 2);
    EXPECT_EQ(down[1][1].toInt(), 1);
    EXPECT_EQ(clicks.count(), 1); // only the left button clicks

    // A double click as the system delivers it: press, release, double click, release.
    QString selectedAtDouble;
    QObject::connect(&view, &RichTextView::doubleClicked, [&] { selectedAtDouble = view.selText(); });
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, inCat);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, inCat);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, inCat);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(selectedAtDouble, QStringLiteral("cat")); // the word is selected before the event
    EXPECT_EQ(clicks.count(), 2);                        // the release of the double click is no click

    // Shift+PageDown: key up for PageDown with Shift held, then for Shift itself.
    QTest::keyClick(&view, Qt::Key_PageDown, Qt::ShiftModifier);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys[0][0].toInt(), 34);
    EXPECT_EQ(keys[0][1].toInt(), 1);
    EXPECT_EQ(keys[1][0].toInt(), 16);

    QWidget other;
    other.show();
    other.activateWindow();
    view.activateWindow();
    view.setFocus();
    QApplication::processEvents();
    EXPECT_GE(focus.count(), 1);
}

TEST_F(RichTextViewTest, TheCaretCanGoHomeWithoutScrollingTheView)
{
    for (int line = 0; line < 80; ++line)
        write(QStringLiteral("line %1\n").arg(line), kArial);
    view.setSelStart(int(view.text().indexOf(u"line 70")));
    QApplication::processEvents();
    const int scrolled = view.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0) << "the caret far down scrolled the view";

    view.setSelStartKeepingView(0);
    QApplication::processEvents();
    EXPECT_EQ(view.selStart(), 0);
    EXPECT_EQ(view.textCursor().position(), 0);
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);

    view.setSelStart(0);
    QApplication::processEvents();
    EXPECT_LT(view.verticalScrollBar()->value(), scrolled / 2) << "the plain caret move still follows the caret";
}

TEST_F(RichTextViewTest, TheOwnPointerIsAPicture)
{
    view.setMousePointer(RichTextView::MousePointer::Custom);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE(view.viewport()->cursor().pixmap().isNull());
    QTest::mouseMove(view.viewport(), QPoint(20, 20));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::BitmapCursor);
    view.setMousePointer(RichTextView::MousePointer::Arrow);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(view.mousePointer(), RichTextView::MousePointer::Arrow);
}

TEST_F(RichTextViewTest, LoadsAnHtmlDocumentAndKeepsTheContentWhenItCannot)
{
    orvo::testing::TempDir dir;
    // Windows-1252 HTML with TAM glyphs, as the abbreviations document is stored.
    const QString abbr = dir.write("Abbr1.txt", QByteArray("<html><body><p><b>adj.</b> adjective "
                                                           "\xAA\xEA\xA0\xA3</p></body></html>"));
    ASSERT_EQ(view.loadFile(abbr), RichTextView::LoadResult::Loaded);
    const QString expected = QStringLiteral("adj. adjective ") + ansiString({0xAA, 0xEA, 0xA0, 0xA3});
    EXPECT_EQ(view.text(), expected);
    EXPECT_EQ(view.selStart(), 0);
    select(view, 0, 4);
    EXPECT_TRUE(view.selBold());

    const QString utf8 = dir.write("utf8.txt", QByteArray("<meta charset=\"utf-8\"><p>caf\xC3\xA9</p>"));
    ASSERT_EQ(view.loadFile(utf8), RichTextView::LoadResult::Loaded);
    EXPECT_EQ(view.text(), QString::fromUtf8("caf\xC3\xA9"));

    const struct { QString path; RichTextView::LoadResult result; } failures[] = {
        {dir.filePath("missing.txt"), RichTextView::LoadResult::NotFound},
        {dir.filePath("no/such/folder/Abbr1.txt"), RichTextView::LoadResult::NotFound},
        {dir.path(), RichTextView::LoadResult::Unreadable},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(view.loadFile(f.path), f.result) << f.path.toStdString();
        EXPECT_EQ(view.text(), QString::fromUtf8("caf\xC3\xA9"));
    }
}

} // namespace

// A press that drags out a selection, or a Shift+click that extends one, selects text for copying: it
// is no click. A plain click is one, even where text was selected before.
TEST_F(RichTextViewTest, OnlyAPressThatSelectsNothingIsAClick)
{
    write(QStringLiteral("the cat sat on the mat"), kArial);
    view.setSelStart(0);
    QApplication::processEvents();
    const auto at = [&](int position) {
        QTextCursor cursor(view.document());
        cursor.setPosition(position);
        return view.cursorRect(cursor).center();
    };
    QSignalSpy clicks(&view, &RichTextView::clicked);
    QWidget* port = view.viewport();

    QTest::mousePress(port, Qt::LeftButton, {}, at(4));
    QTest::mouseMove(port, at(11));
    QTest::mouseRelease(port, Qt::LeftButton, {}, at(11));
    EXPECT_EQ(view.selText(), QStringLiteral("cat sat"));
    EXPECT_EQ(clicks.count(), 0);

    QTest::mouseClick(port, Qt::LeftButton, {}, at(16));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(view.selLength(), 0);

    QTest::mouseClick(port, Qt::LeftButton, Qt::ShiftModifier, at(20));
    EXPECT_EQ(view.selLength(), 4);
    EXPECT_EQ(clicks.count(), 1);
}

// Text leaves the view with TAM runs as Unicode Tamil, through the converter it is given; HTML keeps the
// styles and names a Unicode Tamil font for them.
TEST_F(RichTextViewTest, CopiedTextIsUnicodeWithItsStyles)
{
    write(QStringLiteral("bank "), kArial);
    write(ansiString({0xC1, 0xC2}), {QStringLiteral("TAM_Aniezhai"), 12, true, false, 0xFF0000, 0});
    write(QStringLiteral("\nrun"), kArial);
    view.setSelStart(0);
    view.setSelLength(11);
    QApplication::processEvents();
    EXPECT_EQ(view.unicodeText(0, 11), QStringLiteral("bank ") + ansiString({0xC1, 0xC2}) + QStringLiteral("\nrun"));
    view.setTamToUnicode([](const QString& tam) { return QStringLiteral("<%1>").arg(tam.size()); });
    EXPECT_EQ(view.unicodeText(0, 11), QStringLiteral("bank <2>\nrun"));
    EXPECT_EQ(view.unicodeText(5, 6), QStringLiteral("<1>"));
    EXPECT_EQ(view.unicodeText(7, 9), QStringLiteral("\nr"));

    view.copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    EXPECT_EQ(data->text(), QStringLiteral("bank <2>\nrun"));
    const QString html = data->html();
    EXPECT_TRUE(html.contains(QStringLiteral("font-family:'Noto Sans Tamil'"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:bold;color:#0000ff;"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;2&gt;</span><br><span"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("TAM_Aniezhai"))) << html.toStdString();
}
