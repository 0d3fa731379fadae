// The TAM and Unicode converters on any text. Input: one flag byte (bit 0: the rest is Unicode text
// in UTF-8, else TAM glyph codes, one a byte). Besides crashes and hangs it checks that the Unicode
// reading of a text is settled after one trip: TAM read as Unicode, written back as TAM and read again
// gives the same Unicode, and Unicode turned into TAM and back is read the same way twice.

#include "tamil/TamConverter.h"

#include "FuzzCheck.h"

#include <QString>
#include <cstdint>

using orvo::tamil::tamToUnicode;
using orvo::tamil::unicodeToTam;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const auto* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype n = qsizetype(size - 1);
    const QString tam = data[0] & 1 ? unicodeToTam(QString::fromUtf8(bytes, n)) : QString::fromLatin1(bytes, n);
    const QString unicode = tamToUnicode(tam);
    check(tamToUnicode(unicodeToTam(unicode)) == unicode);
    return 0;
}
