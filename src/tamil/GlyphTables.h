#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Glyph codes of the TAM 8-bit encoding as the Tamil keyboard and the converter use them. A code n stands
// in our text as the Windows-1252 character of byte n (see platform/Ansi.h).
namespace orvo::tamil {

using Glyph = std::uint8_t;

// Marks a missing one-glyph ligature: the grantha consonants write u and uu as consonant + sign.
inline constexpr Glyph kNoLigature = 0;

// Vowel signs, each a glyph of its own beside the consonant.
inline constexpr Glyph kSignAa = 163;          // after the consonant; also the second sign of o and oo
inline constexpr Glyph kSignI = 164;           // standalone
inline constexpr Glyph kSignIi = 166;          // standalone
inline constexpr Glyph kSignU = 167;           // after a grantha consonant, or alone
inline constexpr Glyph kSignUu = 168;          // after a grantha consonant, or alone
inline constexpr Glyph kSignE = 170;           // before the consonant; also the first sign of o and au
inline constexpr Glyph kSignEe = 171;          // before the consonant; also the first sign of oo
inline constexpr Glyph kSignAi = 172;          // before the consonant
inline constexpr Glyph kAuLengthMark = 247;    // after the consonant; the same code as the letter lla

inline constexpr Glyph kAytham = 231;
inline constexpr Glyph kSri = 255;             // the ligature sri, one glyph

enum class SignPosition { After, Alone, Before };

struct VowelSign {
    std::string_view name;
    Glyph glyph;
    SignPosition position;
};

inline constexpr std::array<VowelSign, 9> kVowelSigns = {{
    {"aa", kSignAa, SignPosition::After},
    {"i", kSignI, SignPosition::Alone},
    {"ii", kSignIi, SignPosition::Alone},
    {"u", kSignU, SignPosition::After},
    {"uu", kSignUu, SignPosition::After},
    {"e", kSignE, SignPosition::Before},
    {"ee", kSignEe, SignPosition::Before},
    {"ai", kSignAi, SignPosition::Before},
    {"au length mark", kAuLengthMark, SignPosition::After},
}};

// The twelve vowels with their keys. An independent vowel is one glyph, except au: o followed by the
// au length mark. The pulli key "f" has no independent glyph and is not listed here.
struct VowelRow {
    char key;
    std::string_view name;
    Glyph independent;
    Glyph independentSecond;   // 0 = none
};

inline constexpr std::array<VowelRow, 12> kVowels = {{
    {'a', "a", 220, 0},
    {'q', "aa", 221, 0},
    {'s', "i", 222, 0},
    {'w', "ii", 223, 0},
    {'d', "u", 224, 0},
    {'e', "uu", 225, 0},
    {'g', "e", 226, 0},
    {'t', "ee", 227, 0},
    {'r', "ai", 228, 0},
    {'c', "o", 229, 0},
    {'x', "oo", 230, 0},
    {'z', "au", 229, kAuLengthMark},
}};

inline constexpr char kPulliKey = 'f';

// One row per consonant key: the consonant, its dead form (with pulli) and its one-glyph ligatures with
// the vowels i, ii, u and uu.
struct ConsonantRow {
    char key;
    std::string_view letter;
    Glyph consonant;
    Glyph dead;
    Glyph withI;
    Glyph withIi;
    Glyph withU;    // kNoLigature: write consonant, kSignU
    Glyph withUu;   // kNoLigature: write consonant, kSignUu
};

inline constexpr std::array<ConsonantRow, 23> kConsonants = {{
    {'h', "ka", 232, 130, 65, 87, 176, 195},
    {'b', "nga", 233, 131, 66, 88, 177, 196},
    {'[', "ca", 234, 132, 67, 89, 178, 197},
    {']', "nya", 235, 133, 68, 90, 179, 198},
    {'o', "tta", 236, 134, 174, 175, 180, 199},
    {'p', "nna", 237, 135, 69, 97, 181, 200},
    {'l', "ta", 238, 136, 70, 98, 182, 201},
    {';', "na", 239, 137, 71, 99, 184, 203},
    {'j', "pa", 240, 138, 72, 100, 185, 204},
    {'k', "ma", 241, 139, 73, 101, 186, 205},
    {'\'', "ya", 242, 140, 74, 102, 187, 206},
    {'m', "ra", 243, 152, 75, 103, 188, 207},
    {'n', "la", 244, 153, 76, 104, 189, 214},
    {'v', "va", 245, 154, 77, 105, 190, 215},
    {'/', "zha", 246, 155, 78, 106, 191, 216},
    {'y', "lla", 247, 156, 79, 107, 192, 217},
    {'u', "rra", 248, 159, 80, 108, 193, 218},
    {'i', "nnna", 249, 161, 81, 109, 194, 219},
    {'Q', "sa", 250, 118, 82, 110, kNoLigature, kNoLigature},
    {'W', "ssa", 251, 119, 83, 111, kNoLigature, kNoLigature},
    {'E', "ja", 252, 120, 84, 112, kNoLigature, kNoLigature},
    {'R', "ha", 253, 121, 85, 113, kNoLigature, kNoLigature},
    {'T', "ksha", 254, 122, 86, 114, kNoLigature, kNoLigature},
}};

inline constexpr Glyph kFirstConsonant = 232;
inline constexpr Glyph kFirstGrantha = 250;
inline constexpr Glyph kLastConsonant = 254;

constexpr bool isConsonant(int glyph) { return glyph >= kFirstConsonant && glyph <= kLastConsonant; }
constexpr bool isGrantha(int glyph) { return glyph >= kFirstGrantha && glyph <= kLastConsonant; }

// A nasal typed before the stop of its own class becomes dead (keys of the consonant table).
struct NasalStopPair {
    char nasalKey;
    char stopKey;
};

inline constexpr std::array<NasalStopPair, 6> kNasalStopPairs = {{
    {'b', 'h'},   // nga, ka
    {']', '['},   // nya, ca
    {'p', 'o'},   // nna, tta
    {';', 'l'},   // na, ta
    {'k', 'j'},   // ma, pa
    {'i', 'u'},   // nnna, rra
}};

// The row of a consonant key or consonant glyph code; nullptr when there is none.
const ConsonantRow* consonantByKey(char key);
const ConsonantRow* consonantByGlyph(int glyph);

// The stop key that follows the nasal of this key under the nasal rule; 0 when the key is no nasal.
char stopAfterNasal(char nasalKey);

} // namespace orvo::tamil
