#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

// The one place where bytes of the Windows ANSI code page (Windows-1252) become characters and back.
// Every byte is exactly one QChar, so TAM glyph codes keep their positions in our strings.
namespace orvo::platform {

// The character that a Windows-1252 byte denotes; the five undefined bytes (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the control characters of the same number.
QChar ansiChar(unsigned char byte);

// The byte of a character, or -1 when Windows-1252 has no byte for it.
int ansiByte(QChar ch);

QString fromAnsi(const QByteArray& bytes);
QString fromAnsi(std::string_view bytes);

// Characters without a Windows-1252 byte become '?'.
QByteArray toAnsi(const QString& text);

// A string of glyph codes as the characters they denote (for tests and tables).
QString ansiString(std::initializer_list<int> bytes);

} // namespace orvo::platform
