#include "tamil/TamConverter.h"

#include "platform/Ansi.h"
#include "tamil/GlyphTables.h"

#include <array>
#include <string_view>

// TAM is written in visual order: the signs e, ee and ai stand before their consonant, o and oo are two
// signs around it, and the au length mark shares its code with the letter lla. Unicode keeps the logical
// order (consonant, then sign), so both directions move signs across the consonant.
//
// The one ambiguity: e-sign, consonant, lla reads as consonant + au (கௌ), not consonant + e followed by
// lla (கெள); the au words are the common ones. The same holds for the vowel o followed by lla, read as
// the vowel au (ஔ). Only when an aa sign follows is the lla a letter (கெளா), as au takes no further sign.
//
// What TAM cannot write (Tamil digits and symbols, a lone pulli or au length mark, ஶ, Latin letters)
// passes through unchanged in both directions; a passed-through character whose Windows-1252 byte is a
// TAM glyph code will read as that glyph.
namespace orvo::tamil {

namespace {

using platform::ansiByte;
using platform::ansiChar;

constexpr char16_t kKa = 0x0B95;
constexpr char16_t kRa = 0x0BB0;
constexpr char16_t kSsa = 0x0BB7;
constexpr char16_t kSa = 0x0BB8;
constexpr char16_t kSha = 0x0BB6;
constexpr char16_t kUnicodeAytham = 0x0B83;

constexpr char16_t kPulli = 0x0BCD;
constexpr char16_t kAa = 0x0BBE;
constexpr char16_t kI = 0x0BBF;
constexpr char16_t kIi = 0x0BC0;
constexpr char16_t kU = 0x0BC1;
constexpr char16_t kUu = 0x0BC2;
constexpr char16_t kE = 0x0BC6;
constexpr char16_t kEe = 0x0BC7;
constexpr char16_t kAi = 0x0BC8;
constexpr char16_t kO = 0x0BCA;
constexpr char16_t kOo = 0x0BCB;
constexpr char16_t kAu = 0x0BCC;
constexpr char16_t kAuLength = 0x0BD7;

constexpr char16_t kVowelO = 0x0B92;

// Unicode of the rows of kConsonants, in the same order.
constexpr std::array<std::u16string_view, 23> kConsonantText = {
    u"\u0B95", u"\u0B99", u"\u0B9A", u"\u0B9E", u"\u0B9F", u"\u0BA3", u"\u0BA4", u"\u0BA8",
    u"\u0BAA", u"\u0BAE", u"\u0BAF", u"\u0BB0", u"\u0BB2", u"\u0BB5", u"\u0BB4", u"\u0BB3",
    u"\u0BB1", u"\u0BA9", u"\u0BB8", u"\u0BB7", u"\u0B9C", u"\u0BB9", u"\u0B95\u0BCD\u0BB7",
};
static_assert(kConsonantText.size() == kConsonants.size());
constexpr size_t kKshaRow = 22;

// Unicode of the rows of kVowels, in the same order.
constexpr std::array<char16_t, 12> kVowelText = {
    0x0B85, 0x0B86, 0x0B87, 0x0B88, 0x0B89, 0x0B8A, 0x0B8E, 0x0B8F, 0x0B90, 0x0B92, 0x0B93, 0x0B94,
};
static_assert(kVowelText.size() == kVowels.size());

constexpr std::u16string_view kSriText = u"\u0BB8\u0BCD\u0BB0\u0BC0";

// ---- TAM byte -> what it stands for ----

enum class ByteKind : std::uint8_t { Other, Vowel, Aytham, Sri, Consonant, Dead, Ligature, Sign, PrefixSign };

struct ByteMeaning {
    ByteKind kind = ByteKind::Other;
    std::uint8_t index = 0;   // row of kConsonants or kVowels
    char16_t sign = 0;        // vowel sign of a ligature or of a sign glyph
};

constexpr void assign(std::array<ByteMeaning, 256>& table, Glyph glyph, ByteMeaning meaning)
{
    if (table[glyph].kind != ByteKind::Other)
        throw "glyph code used twice";   // stops compilation: the tables overlap
    table[glyph] = meaning;
}

constexpr std::array<ByteMeaning, 256> buildByteTable()
{
    std::array<ByteMeaning, 256> table{};
    for (size_t v = 0; v < kVowels.size(); ++v) {
        if (kVowels[v].independentSecond == 0)   // au is o + length mark, read in context
            assign(table, kVowels[v].independent, {ByteKind::Vowel, std::uint8_t(v), 0});
    }
    assign(table, kAytham, {ByteKind::Aytham, 0, 0});
    assign(table, kSri, {ByteKind::Sri, 0, 0});
    for (size_t r = 0; r < kConsonants.size(); ++r) {
        const ConsonantRow& row = kConsonants[r];
        const auto index = std::uint8_t(r);
        assign(table, row.consonant, {ByteKind::Consonant, index, 0});
        assign(table, row.dead, {ByteKind::Dead, index, kPulli});
        assign(table, row.withI, {ByteKind::Ligature, index, kI});
        assign(table, row.withIi, {ByteKind::Ligature, index, kIi});
        if (row.withU != kNoLigature)
            assign(table, row.withU, {ByteKind::Ligature, index, kU});
        if (row.withUu != kNoLigature)
            assign(table, row.withUu, {ByteKind::Ligature, index, kUu});
    }
    assign(table, kSignAa, {ByteKind::Sign, 0, kAa});
    assign(table, kSignI, {ByteKind::Sign, 0, kI});
    assign(table, kSignIi, {ByteKind::Sign, 0, kIi});
    assign(table, kSignU, {ByteKind::Sign, 0, kU});
    assign(table, kSignUu, {ByteKind::Sign, 0, kUu});
    assign(table, kSignE, {ByteKind::PrefixSign, 0, kE});
    assign(table, kSignEe, {ByteKind::PrefixSign, 0, kEe});
    assign(table, kSignAi, {ByteKind::PrefixSign, 0, kAi});
    return table;
}

constexpr std::array<ByteMeaning, 256> kByteTable = buildByteTable();

// ---- Unicode Tamil letter -> row ----

enum class LetterKind : std::uint8_t { Other, Vowel, Consonant };

struct LetterMeaning {
    LetterKind kind = LetterKind::Other;
    std::uint8_t index = 0;
};

constexpr char16_t kTamilBlock = 0x0B80;

constexpr std::array<LetterMeaning, 128> buildLetterTable()
{
    std::array<LetterMeaning, 128> table{};
    for (size_t v = 0; v < kVowelText.size(); ++v)
        table[kVowelText[v] - kTamilBlock] = {LetterKind::Vowel, std::uint8_t(v)};
    for (size_t r = 0; r < kConsonantText.size(); ++r) {
        if (kConsonantText[r].size() == 1)
            table[kConsonantText[r][0] - kTamilBlock] = {LetterKind::Consonant, std::uint8_t(r)};
    }
    return table;
}

constexpr std::array<LetterMeaning, 128> kLetterTable = buildLetterTable();

LetterMeaning letterOf(char16_t c)
{
    if (c < kTamilBlock || c >= kTamilBlock + kLetterTable.size())
        return {};
    return kLetterTable[c - kTamilBlock];
}

void appendText(QString& out, std::u16string_view text)
{
    out.append(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

void appendGlyph(QString& out, Glyph glyph)
{
    out += ansiChar(glyph);
}

// Writes a consonant with the sign that follows it; returns whether the sign was used.
bool appendSyllable(QString& out, const ConsonantRow& row, char16_t sign)
{
    const Glyph k = row.consonant;
    switch (sign) {
    case kPulli: appendGlyph(out, row.dead); return true;
    case kAa: appendGlyph(out, k); appendGlyph(out, kSignAa); return true;
    case kI: appendGlyph(out, row.withI); return true;
    case kIi: appendGlyph(out, row.withIi); return true;
    case kU:
        if (row.withU != kNoLigature) {
            appendGlyph(out, row.withU);
        } else {
            appendGlyph(out, k);
            appendGlyph(out, kSignU);
        }
        return true;
    case kUu:
        if (row.withUu != kNoLigature) {
            appendGlyph(out, row.withUu);
        } else {
            appendGlyph(out, k);
            appendGlyph(out, kSignUu);
        }
        return true;
    case kE: appendGlyph(out, kSignE); appendGlyph(out, k); return true;
    case kEe: appendGlyph(out, kSignEe); appendGlyph(out, k); return true;
    case kAi: appendGlyph(out, kSignAi); appendGlyph(out, k); return true;
    case kO: appendGlyph(out, kSignE); appendGlyph(out, k); appendGlyph(out, kSignAa); return true;
    case kOo: appendGlyph(out, kSignEe); appendGlyph(out, k); appendGlyph(out, kSignAa); return true;
    case kAu: appendGlyph(out, kSignE); appendGlyph(out, k); appendGlyph(out, kAuLengthMark); return true;
    default: appendGlyph(out, k); return false;
    }
}

// A vowel sign with no consonant before it; false when TAM has no glyph for it alone (pulli, au: the
// au sign would turn into the letter lla).
bool appendLoneSign(QString& out, char16_t sign)
{
    switch (sign) {
    case kAa: appendGlyph(out, kSignAa); return true;
    case kI: appendGlyph(out, kSignI); return true;
    case kIi: appendGlyph(out, kSignIi); return true;
    case kU: appendGlyph(out, kSignU); return true;
    case kUu: appendGlyph(out, kSignUu); return true;
    case kE: appendGlyph(out, kSignE); return true;
    case kEe: appendGlyph(out, kSignEe); return true;
    case kAi: appendGlyph(out, kSignAi); return true;
    case kO: appendGlyph(out, kSignE); appendGlyph(out, kSignAa); return true;
    case kOo: appendGlyph(out, kSignEe); appendGlyph(out, kSignAa); return true;
    default: return false;
    }
}

} // namespace

QString unicodeToTam(const QString& unicode)
{
    // NFC gives one code point for o, oo, au and the vowel au, whichever form came in.
    const QString text = unicode.normalized(QString::NormalizationForm_C);
    const qsizetype n = text.size();
    const auto at = [&](qsizetype i) -> char16_t { return i < n ? text[i].unicode() : 0; };

    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = at(i);
        if ((c == kSa || c == kSha) && at(i + 1) == kPulli && at(i + 2) == kRa && at(i + 3) == kIi) {
            appendGlyph(out, kSri);
            i += 4;
            continue;
        }
        if (c == kKa && at(i + 1) == kPulli && at(i + 2) == kSsa) {
            i += 3;
            i += appendSyllable(out, kConsonants[kKshaRow], at(i)) ? 1 : 0;
            continue;
        }
        const LetterMeaning letter = letterOf(c);
        ++i;
        if (letter.kind == LetterKind::Consonant) {
            i += appendSyllable(out, kConsonants[letter.index], at(i)) ? 1 : 0;
        } else if (letter.kind == LetterKind::Vowel) {
            const VowelRow& vowel = kVowels[letter.index];
            appendGlyph(out, vowel.independent);
            if (vowel.independentSecond != 0)
                appendGlyph(out, vowel.independentSecond);
        } else if (c == kUnicodeAytham) {
            appendGlyph(out, kAytham);
        } else if (!appendLoneSign(out, c)) {
            out += QChar(c);
        }
    }
    return out;
}

QString tamToUnicode(const QString& tam)
{
    const qsizetype n = tam.size();
    const auto byteAt = [&](qsizetype i) { return i < n ? ansiByte(tam[i]) : -1; };

    // Signs go out in logical order (ெ then ா, ெ then ௗ); NFC joins them into ொ, ோ, ௌ and ஔ.
    QString out;
    out.reserve(n * 2);
    bool auMayFollow = false;   // the last glyph was the e sign with its consonant, or the vowel o
    for (qsizetype i = 0; i < n; ++i) {
        const int byte = byteAt(i);
        const bool afterESign = auMayFollow;
        auMayFollow = false;
        if (byte == kAuLengthMark && afterESign && byteAt(i + 1) != kSignAa) {
            out += QChar(kAuLength);
            continue;
        }
        if (byte < 0) {
            out += tam[i];
            continue;
        }
        const ByteMeaning& meaning = kByteTable[size_t(byte)];
        switch (meaning.kind) {
        case ByteKind::Other:
            out += tam[i];
            break;
        case ByteKind::Vowel:
            out += QChar(kVowelText[meaning.index]);
            auMayFollow = kVowelText[meaning.index] == kVowelO;
            break;
        case ByteKind::Aytham:
            out += QChar(kUnicodeAytham);
            break;
        case ByteKind::Sri:
            appendText(out, kSriText);
            break;
        case ByteKind::Consonant:
            appendText(out, kConsonantText[meaning.index]);
            break;
        case ByteKind::Dead:
        case ByteKind::Ligature:
            appendText(out, kConsonantText[meaning.index]);
            out += QChar(meaning.sign);
            break;
        case ByteKind::Sign:
            out += QChar(meaning.sign);
            break;
        case ByteKind::PrefixSign:
            if (const ConsonantRow* row = consonantByGlyph(byteAt(i + 1))) {
                appendText(out, kConsonantText[size_t(row - kConsonants.data())]);
                ++i;
                auMayFollow = meaning.sign == kE;
            }
            out += QChar(meaning.sign);
            break;
        }
    }
    return out.normalized(QString::NormalizationForm_C);
}

} // namespace orvo::tamil
