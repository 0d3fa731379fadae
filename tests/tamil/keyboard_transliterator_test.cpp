#include "platform/Ansi.h"
#include "tamil/GlyphTables.h"
#include "tamil/KeyBoard.h"
#include "tamil/TamConverter.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <vector>

using namespace orvo::tamil;
using orvo::platform::ansiByte;
using orvo::platform::ansiChar;

namespace {

// A box as text and caret, with the box's own insertion of the returned code, as the Tamil box does it.
class TextBox : public KeyTarget {
public:
    explicit TextBox(std::optional<QString> font = QStringLiteral("TAM_Aniezhai")) : font_(std::move(font)) {}
    std::optional<QString> fontName() const override { return font_; }
    void insertText(const QString& t) override
    {
        text.insert(caret, t);
        caret += t.size();
    }
    void deleteBeforeCaret() override
    {
        if (caret > 0)
            text.remove(--caret, 1);
    }

    // Types keys the way the box does: the returned code, if any, is inserted by the box itself.
    void type(const QString& keys)
    {
        for (QChar key : keys) {
            const qint16 back = TransliterateKey(*this, qint16(ansiByte(key)));
            if (back == 8)
                deleteBeforeCaret();
            else if (back != 0)
                insertText(QString(ansiChar(uchar(back))));
        }
    }

    QString text;
    qsizetype caret = 0;

private:
    std::optional<QString> font_;
};

std::vector<int> codesOf(const QString& text)
{
    std::vector<int> codes;
    for (QChar ch : text)
        codes.push_back(ansiByte(ch));
    return codes;
}

std::vector<int> typed(const QString& keys)
{
    resetKeyBoard();
    TextBox box;
    box.type(keys);
    return codesOf(box.text);
}

class Transliterator : public ::testing::Test {
protected:
    void SetUp() override { resetKeyBoard(); }
};

} // namespace

TEST_F(Transliterator, KeySequencesGiveTheirGlyphs)
{
    struct Case { const char* keys; std::vector<int> codes; };
    const Case cases[] = {
        // vowel signs after a consonant
        {"hq", {232, 163}}, {"hs", {65}}, {"os", {174}}, {"ow", {175}}, {"kd", {186}}, {"ld", {182}},
        {";d", {184}}, {"me", {207}}, {"ne", {214}}, {"ng", {170, 244}}, {"ht", {171, 232}},
        {"hr", {172, 232}}, {"hc", {170, 232, 163}}, {"hx", {171, 232, 163}}, {"hz", {170, 232, 247}},
        {"hf", {130}}, {"ha", {232}}, {"mf", {152}}, {"uf", {159}}, {"if", {161}},
        // grantha consonants: own i and ii forms, u and uu as a separate sign
        {"Qs", {82}}, {"Tw", {114}}, {"Qd", {250, 167}}, {"Re", {253, 168}}, {"Ef", {120}},
        // doubled consonant key
        {"h", {232}}, {"hh", {130, 232}}, {"hhh", {130, 232, 232}}, {"hhhh", {130, 232, 130, 232}},
        {"hhs", {130, 65}}, {"QQ", {118, 250}},
        // nasal before the stop of its class
        {"bh", {131, 232}}, {"bbh", {131, 233, 232}}, {"][", {133, 234}}, {"po", {135, 236}},
        {";l", {137, 238}}, {"kj", {139, 240}}, {"iu", {161, 248}}, {"kjd", {139, 185}},
        {"bhh", {131, 232, 232}}, {"bbhh", {131, 233, 130, 232}}, {"hb", {232, 233}},
        // vowel keys with no consonant open
        {"q", {221}}, {"h q", {232, 32, 221}}, {"hqq", {232, 163, 221}}, {"z", {229, 247}}, {"f", {}},
        // the sign prefix
        {"^q", {163}}, {"^c", {169}}, {"^f", {162}}, {"^^", {94}}, {"^7", {145}}, {"^0", {148}}, {"7", {55}},
        {"^S", {160}}, {"^SS", {160, 32}}, {"^S^S", {160, 160}}, {"^.", {183}}, {"^.^.", {183, 183}},
        {".^q", {46, 163}}, {"^hs", {65}},
        // a non-consonant in between ends the doubled-key chance; a key in no table is ignored
        {"h1h", {232, 49, 232}}, {"hAh", {232, 150, 232}}, {"hGh", {130, 232}}, {"hGs", {232, 222}},
        {"hYh", {232, 255, 232}},
        // pass-through keys close the consonant
        {"h\th", {232, 9, 232}}, {"h\rs", {232, 13, 222}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typed(QString::fromLatin1(c.keys)), c.codes) << "keys: " << c.keys;
}

TEST_F(Transliterator, PassThroughKeysComeBackAndCloseTheConsonant)
{
    TextBox box;
    for (qint16 key : {qint16(13), qint16(8), qint16(32), qint16(9)}) {
        box.type(QStringLiteral("h"));
        EXPECT_EQ(TransliterateKey(box, key), key);
        const KeyBoardState& s = keyBoardState();
        EXPECT_EQ(s.LastConsonant, 0);
        EXPECT_FALSE(s.ConsonantOpen);
        EXPECT_EQ(s.LastConsonantKey, 0);
    }
}

TEST_F(Transliterator, BackspaceAfterAConsonantLetsTheNextVowelStandAlone)
{
    TextBox box;
    box.type(QStringLiteral("hh"));
    box.type(QString(QChar(8)));
    box.type(QStringLiteral("s"));
    EXPECT_EQ(codesOf(box.text), (std::vector<int>{130, 222}));
}

TEST_F(Transliterator, OnlyATamFontMakesATamilBox)
{
    struct Case { std::optional<QString> font; bool tamil; };
    const Case cases[] = {{QStringLiteral("TAM_Aniezhai"), true}, {QStringLiteral("tam_aniezhai"), true},
                          {QStringLiteral("Tamu"), true}, {std::nullopt, true}, {QStringLiteral("Arial"), false},
                          {QStringLiteral("TA"), false}, {QString(), false}};
    for (const Case& c : cases) {
        resetKeyBoard();
        TextBox box(c.font);
        const qint16 back = TransliterateKey(box, 'h');
        EXPECT_EQ(back, c.tamil ? 0 : 'h') << c.font.value_or(QStringLiteral("<none>")).toStdString();
        EXPECT_EQ(box.text.isEmpty(), !c.tamil);
        EXPECT_EQ(keyBoardState().LastConsonant, c.tamil ? 232 : 0);
    }
    // Keys typed into another box leave the Tamil box's open consonant alone.
    resetKeyBoard();
    TextBox tamil;
    TextBox latin(QStringLiteral("Arial"));
    tamil.type(QStringLiteral("h"));
    latin.type(QStringLiteral("s"));
    tamil.type(QStringLiteral("s"));
    EXPECT_EQ(codesOf(tamil.text), std::vector<int>{65});
}

TEST_F(Transliterator, ClearingTheOpenConsonantKeepsTheTextAndStopsRewrites)
{
    TextBox box;
    box.type(QStringLiteral("h"));
    clearOpenConsonant();
    box.type(QStringLiteral("sh"));
    EXPECT_EQ(codesOf(box.text), (std::vector<int>{232, 222, 232}));
}

TEST_F(Transliterator, RewritesWorkAtACaretInsideTheText)
{
    TextBox box;
    box.text = orvo::platform::ansiString({220, 221});
    box.caret = 1;
    box.type(QStringLiteral("hhs"));
    EXPECT_EQ(codesOf(box.text), (std::vector<int>{220, 130, 65, 221}));
    EXPECT_EQ(box.caret, 3);
}

// Every letter key of the Tamil99 layout, alone and with every vowel, checked against the standard's
// Unicode letters through the converter.
TEST_F(Transliterator, FollowsTheTamil99Layout)
{
    struct Letter { char key; const char* unicode; };
    const Letter vowels[] = {{'a', "அ"}, {'q', "ஆ"}, {'s', "இ"}, {'w', "ஈ"}, {'d', "உ"}, {'e', "ஊ"},
                             {'g', "எ"}, {'t', "ஏ"}, {'r', "ஐ"}, {'c', "ஒ"}, {'x', "ஓ"}, {'z', "ஔ"}};
    const Letter consonants[] = {{'h', "க"}, {'b', "ங"}, {'[', "ச"}, {']', "ஞ"}, {'o', "ட"}, {'p', "ண"},
                                 {'l', "த"}, {';', "ந"}, {'j', "ப"}, {'k', "ம"}, {'\'', "ய"}, {'m', "ர"},
                                 {'n', "ல"}, {'v', "வ"}, {'/', "ழ"}, {'y', "ள"}, {'u', "ற"}, {'i', "ன"},
                                 {'Q', "ஸ"}, {'W', "ஷ"}, {'E', "ஜ"}, {'R', "ஹ"}, {'T', "க்ஷ"}};
    const Letter signs[] = {{'a', ""}, {'q', "ா"}, {'s', "ி"}, {'w', "ீ"}, {'d', "ு"}, {'e', "ூ"}, {'g', "ெ"},
                            {'t', "ே"}, {'r', "ை"}, {'c', "ொ"}, {'x', "ோ"}, {'z', "ௌ"}, {'f', "்"}};
    const Letter others[] = {{'F', "ஃ"}, {'Y', "ஸ்ரீ"}};

    const auto expectKeys = [](const QString& keys, const QString& unicode) {
        EXPECT_EQ(typed(keys), codesOf(unicodeToTam(unicode)))
            << "keys " << keys.toStdString() << " for " << unicode.toStdString();
    };
    for (const Letter& v : vowels)
        expectKeys(QString(QLatin1Char(v.key)), QString::fromUtf8(v.unicode));
    for (const Letter& o : others)
        expectKeys(QString(QLatin1Char(o.key)), QString::fromUtf8(o.unicode));
    for (const Letter& k : consonants) {
        for (const Letter& s : signs) {
            expectKeys(QString(QLatin1Char(k.key)) + QLatin1Char(s.key),
                       QString::fromUtf8(k.unicode) + QString::fromUtf8(s.unicode));
        }
    }
}
