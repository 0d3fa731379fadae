#include "platform/Ansi.h"
#include "store/JetPattern.h"

#include <gtest/gtest.h>

using orvo::platform::ansiString;
using orvo::platform::fromAnsi;
using orvo::store::JetPattern;

namespace {

struct Case {
    const char* text;
    const char* pattern;
    bool match;
};

// Both strings are read byte for byte as our text (Windows-1252), as the dictionary holds them.
void expectCases(std::initializer_list<Case> cases, Qt::CaseSensitivity cs = Qt::CaseInsensitive)
{
    for (const Case& c : cases) {
        EXPECT_EQ(JetPattern::like(fromAnsi(std::string_view(c.text)), fromAnsi(std::string_view(c.pattern)), cs), c.match)
            << '"' << c.text << "\" like \"" << c.pattern << '"';
    }
}

} // namespace

TEST(JetPattern, EveryConstruct)
{
    expectCases({
        {"bank", "bank", true},      {"bank", "ban", false},       {"ban", "bank", false},
        {"", "", true},              {"", "*", true},              {"", "?", false},
        {"bank", "*", true},         {"bank", "b*", true},         {"bank", "*k", true},
        {"bank", "b*n*k", true},     {"bank", "b**k", true},       {"bank", "*x*", false},
        {"bank", "b?nk", true},      {"bnk", "b?nk", false},       {"bank", "????", true},
        {"bank2", "bank#", true},    {"bankx", "bank#", false},    {"bank0", "bank#", true},
        {"bank1", "bank[1-9]", true}, {"bank9", "bank[1-9]", true}, {"bank0", "bank[1-9]", false},
        {"bank", "bank[1-9]", false}, {"bank12", "bank[1-9]", false},
        {"cat", "[bc]at", true},     {"rat", "[bc]at", false},     {"rat", "[!bc]at", true},
        {"cat", "[!bc]at", false},   {"at", "[!bc]at", false},
        {"a-b", "a[-]b", true},      {"a-b", "a[x-]b", true},      {"a!b", "a[x!]b", true},
        {"a]b", "a]b", true},        {"a]b", "a[]]b", true},       // "[]" is nothing, then "]b"
        {"ab", "a[]b", true},        {"axb", "a[!]b", true},       {"a!b", "a[!]b", true},
        {"a*b", "a[*]b", true},      {"axb", "a[*]b", false},      {"a?b", "a[?]b", true},
        {"a#b", "a[#]b", true},      {"a1b", "a[#]b", false},      {"a[b", "a[[]b", true},
        {"'", "'", true},            {"it's", "it's", true},
    });
}

TEST(JetPattern, BracketsHoldSetsOfCharactersNotAlternatives)
{
    // The whole-word pattern of the entry-text search.
    const char* whole = "*[( ),(>)]bank[(;),( ),(,).]*";
    expectCases({
        {"a bank.", whole, true},   {"(bank)", whole, true},    {">bank;", whole, true},
        {",bank,", whole, true},    {" bank(", whole, true},    {"embankment", whole, false},
        {" banks ", whole, false},  {"bank ", whole, false},    {" bank", whole, false},
        {"x bank!", whole, false},
    });
    // The Tamil pattern: not after the vowel signs 0xAC 0xAA 0xAB, not before 0xA3.
    const QString tamil = QStringLiteral("*[!(") + ansiString({0xAC}) + QStringLiteral("),(") + ansiString({0xAA})
                          + QStringLiteral("),(") + ansiString({0xAB}) + QStringLiteral(")]") + ansiString({0xEE, 0xF2})
                          + QStringLiteral("[!(") + ansiString({0xA3}) + QStringLiteral(");.]*");
    EXPECT_TRUE(JetPattern::like(ansiString({0x20, 0xEE, 0xF2, 0x20}), tamil));
    EXPECT_FALSE(JetPattern::like(ansiString({0x20, 0xAC, 0xEE, 0xF2, 0x20}), tamil));
    EXPECT_FALSE(JetPattern::like(ansiString({0x20, 0xEE, 0xF2, 0xA3}), tamil));
    EXPECT_FALSE(JetPattern::like(ansiString({0x20, 0xEE, 0xF2, 0x3B}), tamil));
}

TEST(JetPattern, IgnoresCaseOfAsciiAndWindowsLettersOnly)
{
    expectCases({
        {"Apple", "apple", true},   {"APPLE", "a*E", true},     {"bank2", "BANK[1-9]", true},
        {"B", "[a-c]", true},       {"b", "[A-C]", true},       {"B", "[!a-c]", false},
        {"\xC9t\xC9", "\xE9t\xE9", true},   // ÉTÉ / été
        {"\xD7", "\xF7", false},             // × and ÷ are no pair
        {"\xDE", "\xFE", true},              // Þ þ
        {"\xD0", "\xF0", true},              // Ð ð
        {"\xDF", "SS", false},               // ß has no capital here
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", true}, // Š Œ Ž Ÿ / š œ ž ÿ
        {"\xC0", "[\xE0-\xE2]", true},       // À in à-â
        {"\xB5", "\xCC", false},             // µ is not a capital
    });
    // TAM glyph bytes in 0x41-0x72 are ASCII letters to the engine: 0x41 (A) matches 0x61 (a).
    EXPECT_TRUE(JetPattern::like(ansiString({0xDE, 0x41, 0xE8}), ansiString({0xDE, 0x61, 0xE8})));
    EXPECT_TRUE(JetPattern::like(ansiString({0x4A, 0x52}), ansiString({0x6A, 0x72})));
    // Case-sensitive matching, for callers that filter exactly. A negated set follows the same rule, so
    // it takes more when case counts: [!a-c] takes B only then (found by fuzzing: a case-sensitive match
    // is not always a case-insensitive one).
    expectCases({{"Apple", "apple", false}, {"Apple", "A*", true}, {"B", "[a-c]", false},
                 {"\xC9", "\xE9", false}, {"B", "[!a-c]", true}, {"xD", "*[!(d)]", true}},
                Qt::CaseSensitive);
    expectCases({{"xD", "*[!(d)]", false}});
}

TEST(JetPattern, WildcardsInsideASplicedWordKeepTheirMeaning)
{
    // A typed word spliced into the whole-word pattern: its '*', '?', '#' and '[' are wildcards.
    const auto whole = [](const char* key) {
        return QStringLiteral("*[( ),(>)]") + fromAnsi(std::string_view(key)) + QStringLiteral("[(;),( ),(,).]*");
    };
    EXPECT_TRUE(JetPattern::like(u" banking ", whole("ban*")));
    EXPECT_TRUE(JetPattern::like(u" bunk ", whole("b?nk")));
    EXPECT_TRUE(JetPattern::like(u" a4 ", whole("a#")));
    EXPECT_TRUE(JetPattern::like(u" bank ", whole("[ab]ank")));
    // An unclosed '[' in the word pairs with the next '[': "b[ank[(;" is one set.
    EXPECT_TRUE(JetPattern::like(u" b(),", whole("b[ank")));
}

TEST(JetPattern, BacktracksAcrossStarsWithoutBlowingUp)
{
    expectCases({
        {"abcabd", "*abd", true},          {"abcabc", "*abd", false},
        {"mississippi", "*ss*pi", true},   {"mississippi", "m*s?i*i", true},
        {"aaa", "*a*a*a*", true},          {"aa", "*a*a*a*", false},
        {"xaybzc", "*a*b*c", true},        {"xaybzcd", "*a*b*c", false},
    });
    // Exponential with naive recursion; one pass per star with the last-star rule.
    const QString longRun(20000, u'a');
    const JetPattern pattern(u"*a*a*a*a*a*a*a*a*a*a*b");
    EXPECT_FALSE(pattern.matches(longRun));
    EXPECT_TRUE(pattern.matches(longRun + u'b'));
}

TEST(JetPattern, UnclosedBracketIsInvalidAndMatchesNothing)
{
    for (const char16_t* p : {u"[", u"a[bc", u"*[!", u"[(;)"}) {
        const JetPattern pattern(p);
        EXPECT_FALSE(pattern.isValid()) << QString::fromUtf16(p).toStdString();
        EXPECT_FALSE(pattern.matches(u"a[bc")) << QString::fromUtf16(p).toStdString();
        EXPECT_FALSE(pattern.matches(u"")) << QString::fromUtf16(p).toStdString();
        EXPECT_TRUE(pattern.literalPrefix().isEmpty());
    }
}

TEST(JetPattern, LiteralPrefixStopsAtTheFirstWildcard)
{
    EXPECT_EQ(JetPattern(u"bank[1-9]").literalPrefix(), u"bank");
    EXPECT_EQ(JetPattern(u"Ba?k").literalPrefix(), u"Ba");
    EXPECT_EQ(JetPattern(u"b[]ank#").literalPrefix(), u"bank");
    EXPECT_EQ(JetPattern(u"*bank").literalPrefix(), u"");
    EXPECT_EQ(JetPattern(u"a]b").literalPrefix(), u"a]b");
}
