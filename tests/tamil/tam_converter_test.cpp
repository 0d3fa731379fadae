#include "platform/Ansi.h"
#include "tamil/GlyphTables.h"
#include "tamil/TamConverter.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

using namespace orvo::tamil;
using orvo::platform::ansiByte;
using orvo::platform::ansiChar;
using orvo::platform::ansiString;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QString tam(const std::vector<int>& bytes)
{
    QString text;
    for (int b : bytes)
        text += ansiChar(static_cast<unsigned char>(b));
    return text;
}

// Readable forms for failure messages: TAM as byte values, Unicode as code points.
std::string bytesOf(const QString& text)
{
    QStringList parts;
    for (QChar ch : text) {
        const int b = ansiByte(ch);
        parts << (b < 0 ? QStringLiteral("U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')) : QString::number(b));
    }
    return parts.join(QLatin1Char(' ')).toStdString();
}

std::string codePointsOf(const QString& text)
{
    QStringList parts;
    for (QChar ch : text)
        parts << QStringLiteral("%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(' ')).toStdString();
}

struct Pair {
    QString unicode;
    QString tam;
};

void expectBothWays(const Pair& pair)
{
    EXPECT_EQ(bytesOf(unicodeToTam(pair.unicode)), bytesOf(pair.tam)) << pair.unicode.toStdString();
    EXPECT_EQ(codePointsOf(tamToUnicode(pair.tam)), codePointsOf(pair.unicode)) << pair.unicode.toStdString();
}

// Unicode of each consonant row, written out here independently of the converter.
const char* const kConsonantUnicode[] = {
    "க", "ங", "ச", "ஞ", "ட", "ண", "த", "ந", "ப", "ம", "ய", "ர",
    "ல", "வ", "ழ", "ள", "ற", "ன", "ஸ", "ஷ", "ஜ", "ஹ", "க்ஷ",
};

} // namespace

TEST(TamConverter, CheckStringsConvertBothWays)
{
    expectBothWays({u("தொடர்புள்ள சொல்"),
                    ansiString({0xAA, 0xEE, 0xA3, 0xEC, 0x98, 0xB9, 0x9C, 0xF7, 0x20, 0xAA, 0xEA, 0xA3, 0x99})});
    expectBothWays({u("இந்த சொல்"), ansiString({0xDE, 0x89, 0xEE, 0x20, 0xAA, 0xEA, 0xA3, 0x99})});
}

// Every consonant with every vowel: ligatures, signs after, signs before, and the two-part vowels.
TEST(TamConverter, EveryConsonantWithEveryVowelConvertsBothWays)
{
    static_assert(std::size(kConsonantUnicode) == kConsonants.size());
    for (size_t r = 0; r < kConsonants.size(); ++r) {
        const ConsonantRow& row = kConsonants[r];
        const QString c = u(kConsonantUnicode[r]);
        const int k = row.consonant;
        const std::vector<int> withU = row.withU == kNoLigature ? std::vector<int>{k, 167} : std::vector<int>{row.withU};
        const std::vector<int> withUu = row.withUu == kNoLigature ? std::vector<int>{k, 168} : std::vector<int>{row.withUu};
        const Pair pairs[] = {
            {c, tam({k})},
            {c + u("்"), tam({row.dead})},
            {c + u("ா"), tam({k, 163})},
            {c + u("ி"), tam({row.withI})},
            {c + u("ீ"), tam({row.withIi})},
            {c + u("ு"), tam(withU)},
            {c + u("ூ"), tam(withUu)},
            {c + u("ெ"), tam({170, k})},
            {c + u("ே"), tam({171, k})},
            {c + u("ை"), tam({172, k})},
            {c + u("ொ"), tam({170, k, 163})},
            {c + u("ோ"), tam({171, k, 163})},
            {c + u("ௌ"), tam({170, k, 247})},
        };
        for (const Pair& pair : pairs)
            expectBothWays(pair);
    }
}

TEST(TamConverter, VowelsAythamSriAndLoneSignsConvertBothWays)
{
    const Pair pairs[] = {
        {u("அ"), tam({220})}, {u("ஆ"), tam({221})}, {u("இ"), tam({222})}, {u("ஈ"), tam({223})},
        {u("உ"), tam({224})}, {u("ஊ"), tam({225})}, {u("எ"), tam({226})}, {u("ஏ"), tam({227})},
        {u("ஐ"), tam({228})}, {u("ஒ"), tam({229})}, {u("ஓ"), tam({230})}, {u("ஔ"), tam({229, 247})},
        {u("ஃ"), tam({231})}, {u("ஸ்ரீ"), tam({255})},
        {u("ா"), tam({163})}, {u("ி"), tam({164})}, {u("ீ"), tam({166})}, {u("ு"), tam({167})},
        {u("ூ"), tam({168})}, {u("ெ"), tam({170})}, {u("ே"), tam({171})}, {u("ை"), tam({172})},
        {u("ெ 1"), tam({170, 32, '1'})},
    };
    for (const Pair& pair : pairs)
        expectBothWays(pair);
}

TEST(TamConverter, CommonWordsConvertBothWays)
{
    const Pair words[] = {
        {u("அம்மா"), tam({220, 139, 241, 163})},
        {u("தமிழ்"), tam({238, 73, 155})},
        {u("பள்ளி"), tam({240, 156, 79})},
        {u("கௌரவம்"), tam({170, 232, 247, 243, 245, 139})},
        {u("ஸ்ரீ"), tam({255})},
        {u("க்ஷ"), tam({254})},
        {u("ஜூன்"), tam({252, 168, 161})},
        {u("வணக்கம்"), tam({245, 237, 130, 232, 139})},
        {u("கொடு"), tam({170, 232, 163, 180})},
        {u("பூனை"), tam({204, 172, 249})},
        {u("சோறு"), tam({171, 234, 163, 193})},
        {u("ஔவையார்"), tam({229, 247, 172, 245, 242, 163, 152})},
        {u("எஃகு"), tam({226, 231, 176})},
        {u("ஹிந்தி"), tam({85, 137, 70})},
        {u("டிக்கெட்"), tam({174, 130, 170, 232, 134})},
        {u("டீ"), tam({175})},
        {u("ஷோ"), tam({171, 251, 163})},
        {u("லக்ஷ்மி"), tam({244, 122, 73})},
        {u("அக்ஷரம்"), tam({220, 254, 243, 139})},
        {u("ஞாயிறு"), tam({235, 163, 74, 193})},
        {u("ஐந்து"), tam({228, 137, 182})},
    };
    for (const Pair& word : words)
        expectBothWays(word);
}

// TAM writes கௌ and கெள alike; the au reading wins unless an aa sign shows the lla to be a letter.
TEST(TamConverter, AuAndLlaAmbiguityFollowsOneRule)
{
    EXPECT_EQ(tamToUnicode(tam({170, 232, 247})), u("கௌ"));
    EXPECT_EQ(tamToUnicode(tam({170, 232, 247, 163})), u("கெளா"));
    EXPECT_EQ(tamToUnicode(tam({229, 247})), u("ஔ"));
    EXPECT_EQ(tamToUnicode(tam({229, 247, 163})), u("ஒளா"));
    EXPECT_EQ(tamToUnicode(tam({171, 232, 247})), u("கேள"));
    EXPECT_EQ(tamToUnicode(tam({247, 247})), u("ளள"));
    // கெள (e sign, then lla) cannot be told apart in TAM and comes back as கௌ.
    EXPECT_EQ(unicodeToTam(u("கெள")), tam({170, 232, 247}));
    EXPECT_EQ(unicodeToTam(u("கெளா")), tam({170, 232, 247, 163}));
}

// Decomposed vowels, the newer sha spelling of sri and a dead ka before ssa all reach the same glyphs.
TEST(TamConverter, EquivalentSpellingsGiveTheSameGlyphs)
{
    const Pair cases[] = {
        {QString::fromUtf16(u"\u0B95\u0BC6\u0BBE"), tam({170, 232, 163})},   // கொ as ெ + ா
        {QString::fromUtf16(u"\u0B95\u0BC7\u0BBE"), tam({171, 232, 163})},   // கோ as ே + ா
        {QString::fromUtf16(u"\u0B95\u0BC6\u0BD7"), tam({170, 232, 247})},   // கௌ as ெ + ௗ
        {QString::fromUtf16(u"\u0B92\u0BD7"), tam({229, 247})},              // ஔ as ஒ + ௗ
        {u("ஶ்ரீ"), tam({255})},
    };
    for (const Pair& c : cases)
        EXPECT_EQ(bytesOf(unicodeToTam(c.unicode)), bytesOf(c.tam)) << codePointsOf(c.unicode);
    EXPECT_EQ(unicodeToTam(tamToUnicode(tam({130, 251}))), tam({254}));   // dead ka + ssa is ksha
    EXPECT_EQ(unicodeToTam(tamToUnicode(tam({118, 103}))), tam({255}));   // dead sa + rii is sri
}

TEST(TamConverter, TextTamCannotWritePassesThrough)
{
    const QString untouched[] = {
        u(""), u("Hello, World!"), u("café 42"), u("௧௨௩"), u("ௐ"), u("ஶ"),
        QString::fromUtf16(u"\u0BCD"), QString::fromUtf16(u"\u0BD7"), QString::fromUtf16(u"\u0BCC"),
    };
    for (const QString& text : untouched)
        EXPECT_EQ(codePointsOf(unicodeToTam(text)), codePointsOf(text));

    // Digits, spaces and punctuation, and bytes no table defines, stay as they are.
    const QString plain = ansiString({' ', '0', '9', ',', '.', '?', '!', '(', ')', '[', '~', 0x93, 0x94, 0x96, 0xB7});
    EXPECT_EQ(codePointsOf(tamToUnicode(plain)), codePointsOf(plain));
    EXPECT_EQ(tamToUnicode(u("abc")), tamToUnicode(tam({97, 98, 99})));   // in TAM these are ii ligatures
}

TEST(TamConverter, MixedTextKeepsItsOrder)
{
    expectBothWays({u("ஜூன் 2024, தமிழ். (1)"),
                    tam({252, 168, 161, ' ', '2', '0', '2', '4', ',', ' ', 238, 73, 155, '.', ' ', '(', '1', ')'})});
    // Latin letters pass into the TAM text as they are, where their bytes are glyph codes.
    EXPECT_EQ(unicodeToTam(u("தமிழ் ok")), tam({238, 73, 155, ' ', 'o', 'k'}));
    // A prefix sign with no consonant after it stays a lone sign in place.
    EXPECT_EQ(tamToUnicode(tam({170, 65})), u("ெகி"));
    EXPECT_EQ(tamToUnicode(tam({232, 172})), u("கை"));
}
