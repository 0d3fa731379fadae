#pragma once

#include <QFont>
#include <QString>

namespace orvo::platform {

// The family every piece of Tamil text is drawn in.
inline constexpr auto kTamFamily = "TAM_Aniezhai";

bool isTamFamily(const QString& family);

// The fonts named for Unicode Tamil that leaves the program (the HTML of a copy): common Unicode Tamil
// faces, then the reader's own sans-serif.
inline constexpr auto kUnicodeTamilFamilies = "'Noto Sans Tamil','Lohit Tamil',sans-serif";

// Adds a font file to the program's font table. A missing or broken file simply has no effect.
void registerFontFile(const QString& path);

// Maps the Windows face names the windows use ("Arial", "Times New Roman", "MS Sans Serif") to the
// installed metric-compatible faces.
void installFontSubstitutes();

// A font by face name and size. TAM text never borrows glyphs from other fonts: a byte the TAM font
// lacks must not turn into a Latin letter.
QFont makeFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

} // namespace orvo::platform
