#include "platform/Ansi.h"

#include <gtest/gtest.h>

using namespace orvo::platform;

TEST(Ansi, EveryByteIsOneCharacterAndComesBackUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toAnsi(text), all);
}

TEST(Ansi, MapsTheWindowsRangeAndKeepsUndefinedBytesAsControls)
{
    struct Case { int byte; char16_t unicode; };
    const Case cases[] = {
        {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x97, 0x2014}, {0x99, 0x2122}, {0x9D, 0x009D},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xD0, 0x00D0}, {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ansiChar(static_cast<unsigned char>(c.byte)).unicode(), c.unicode) << c.byte;
        EXPECT_EQ(ansiByte(QChar(c.unicode)), c.byte) << c.byte;
    }
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(ansiByte(QChar(0x0B95)), -1);   // Unicode Tamil KA
    EXPECT_EQ(ansiByte(QChar(0x0080)), -1);   // 0x80 is the euro sign, not this control
    EXPECT_EQ(toAnsi(QString::fromUtf8("a\u0B95b")), QByteArray("a?b"));
}
