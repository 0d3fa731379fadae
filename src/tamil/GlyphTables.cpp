/*
 * Lookups over the glyph tables: consonant rows by key (linear search) or by glyph code (direct
 * index), and the stop key paired with a nasal key. Compile-time checks make sure the direct index
 * lines up with the rows.
 */
#include "tamil/GlyphTables.h"

namespace orvo::tamil {

const ConsonantRow* consonantByKey(char key)
{
    for (const ConsonantRow& row : kConsonants) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

const ConsonantRow* consonantByGlyph(int glyph)
{
    // The consonant codes run without a gap in row order.
    if (!isConsonant(glyph))
        return nullptr;
    // E.g. glyph 240 gives index 8, the pa row.
    return &kConsonants[size_t(glyph - kFirstConsonant)];
}

char stopAfterNasal(char nasalKey)
{
    for (const NasalStopPair& pair : kNasalStopPairs) {
        if (pair.nasalKey == nasalKey)
            return pair.stopKey;
    }
    return 0;
}

static_assert(kLastConsonant - kFirstConsonant + 1 == int(kConsonants.size()));
static_assert([] {
    for (size_t i = 0; i < kConsonants.size(); ++i) {
        if (kConsonants[i].consonant != kFirstConsonant + i)
            return false;
    }
    return true;
}(), "consonantByGlyph indexes the rows by code");

} // namespace orvo::tamil
