#pragma once

#include <QString>

namespace orvo::tamil {

// Unicode Tamil to TAM glyph codes (one QChar per glyph byte, as the Windows-1252 character of that
// byte). Characters that are not Tamil letters or signs pass through unchanged.
QString unicodeToTam(const QString& unicode);

// TAM glyph codes back to Unicode Tamil (NFC). Bytes below 0x41 and Latin punctuation pass through.
QString tamToUnicode(const QString& tam);

} // namespace orvo::tamil
