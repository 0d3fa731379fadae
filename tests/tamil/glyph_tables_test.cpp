#include "tamil/GlyphTables.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvo::tamil;

// The dead, i and ii columns also follow arithmetic rules; a typo in a row breaks the agreement.
TEST(GlyphTables, DeadIAndIiColumnsFollowTheirRules)
{
    for (const ConsonantRow& row : kConsonants) {
        const int k = row.consonant;
        int dead = 0;
        if (k <= 242)
            dead = k - 102;
        else if (k <= 247)
            dead = k - 91;
        else if (k == 248)
            dead = 159;
        else if (k == 249)
            dead = 161;
        else
            dead = 118 + (k - 250);
        const int withI = k == 236 ? 174 : (k < 236 ? k - 167 : k - 168);
        const int withIi = k == 236 ? 175 : (k <= 235 ? k - 145 : k - 140);
        EXPECT_EQ(row.dead, dead) << row.letter;
        EXPECT_EQ(row.withI, withI) << row.letter;
        EXPECT_EQ(row.withIi, withIi) << row.letter;
    }
}

// u-forms run 176..194 without 183, uu-forms 195..219 without 202 and 208..213, both in row order;
// grantha consonants have neither.
TEST(GlyphTables, UAndUuColumnsFillTheirRangesInOrder)
{
    std::vector<int> u, uu, expectedU, expectedUu;
    for (const ConsonantRow& row : kConsonants) {
        if (isGrantha(row.consonant)) {
            EXPECT_EQ(row.withU, kNoLigature) << row.letter;
            EXPECT_EQ(row.withUu, kNoLigature) << row.letter;
            continue;
        }
        u.push_back(row.withU);
        uu.push_back(row.withUu);
    }
    for (int code = 176; code <= 194; ++code) {
        if (code != 183)
            expectedU.push_back(code);
    }
    for (int code = 195; code <= 219; ++code) {
        if (code != 202 && (code < 208 || code > 213))
            expectedUu.push_back(code);
    }
    EXPECT_EQ(u, expectedU);
    EXPECT_EQ(uu, expectedUu);
}

TEST(GlyphTables, KeysAndLettersAreUniqueAndLookupsFindTheirRows)
{
    std::set<char> keys;
    for (const ConsonantRow& row : kConsonants) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_EQ(consonantByKey(row.key), &row);
        EXPECT_EQ(consonantByGlyph(row.consonant), &row);
    }
    for (const VowelRow& vowel : kVowels) {
        EXPECT_TRUE(keys.insert(vowel.key).second) << vowel.key;
        EXPECT_EQ(consonantByKey(vowel.key), nullptr);
    }
    EXPECT_TRUE(keys.insert(kPulliKey).second);
    EXPECT_EQ(consonantByGlyph(231), nullptr);
    EXPECT_EQ(consonantByGlyph(255), nullptr);
    EXPECT_EQ(consonantByGlyph(-1), nullptr);
    EXPECT_EQ(consonantByKey('G'), nullptr);
}

TEST(GlyphTables, NasalsPairWithTheStopOfTheirClass)
{
    const std::pair<int, int> expected[] = {{233, 232}, {235, 234}, {237, 236}, {239, 238}, {241, 240}, {249, 248}};
    ASSERT_EQ(std::size(expected), kNasalStopPairs.size());
    for (size_t i = 0; i < kNasalStopPairs.size(); ++i) {
        const NasalStopPair& pair = kNasalStopPairs[i];
        EXPECT_EQ(consonantByKey(pair.nasalKey)->consonant, expected[i].first);
        EXPECT_EQ(consonantByKey(pair.stopKey)->consonant, expected[i].second);
        EXPECT_EQ(stopAfterNasal(pair.nasalKey), pair.stopKey);
    }
    EXPECT_EQ(stopAfterNasal('h'), 0);
}
