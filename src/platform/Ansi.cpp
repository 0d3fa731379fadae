#include "platform/Ansi.h"

#include <array>

namespace orvo::platform {

namespace {

// 0x80..0x9F; zero marks an undefined byte, which maps to the control character of its number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QChar ansiChar(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = kHighControls[byte - 0x80];
        return QChar(mapped ? mapped : char16_t(byte));
    }
    return QChar(char16_t(byte));
}

int ansiByte(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    if (u >= 0x80 && u <= 0x9F)
        return kHighControls[u - 0x80] == 0 ? int(u) : -1;
    for (int i = 0; i < int(kHighControls.size()); ++i) {
        if (kHighControls[i] == u)
            return 0x80 + i;
    }
    return -1;
}

QString fromAnsi(std::string_view bytes)
{
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes)
        *out++ = ansiChar(static_cast<unsigned char>(b));
    return text;
}

QString fromAnsi(const QByteArray& bytes)
{
    return fromAnsi(std::string_view(bytes.constData(), size_t(bytes.size())));
}

QByteArray toAnsi(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (QChar ch : text) {
        const int b = ansiByte(ch);
        *out++ = char(b < 0 ? '?' : b);
    }
    return bytes;
}

QString ansiString(std::initializer_list<int> bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (int b : bytes)
        text += ansiChar(static_cast<unsigned char>(b));
    return text;
}

} // namespace orvo::platform
