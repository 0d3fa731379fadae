// The `like` pattern matcher on any pattern and text. Input: one flag byte (bit 0: read the rest as
// UTF-8, else one character a byte as the store holds text), then the pattern, a newline, the text.
// Besides crashes and hangs it checks what must hold for every pattern:
// - a case-sensitive match is also a case-insensitive one, unless the pattern has a negated set (which
//   then leaves out both cases of a letter);
// - a pattern without brackets answers as a plain table-driven matcher does;
// - the text with its wildcard characters bracketed matches itself, and so does a slice of it between
//   two stars.

#include "store/JetPattern.h"

#include "FuzzCheck.h"

#include <QString>
#include <cstdint>
#include <vector>

using orvo::store::JetPattern;
using orvo::store::jetFold;

namespace {

// Every character that means something outside brackets, written so that it stands for itself.
QString literalPattern(QStringView text)
{
    QString pattern;
    for (QChar ch : text) {
        if (ch == u'*' || ch == u'?' || ch == u'#' || ch == u'[')
            pattern += QLatin1Char('[') + ch + QLatin1Char(']');
        else
            pattern += ch;
    }
    return pattern;
}

// The matcher as a table over (pattern position, text position), for patterns of *, ?, # and
// characters that stand for themselves.
bool tableMatches(QStringView pattern, QStringView text, Qt::CaseSensitivity cs)
{
    const qsizetype m = pattern.size();
    const qsizetype n = text.size();
    // row[j]: pattern[0, i) matches text[0, j)
    std::vector<char> row(n + 1, 0);
    row[0] = 1;
    for (qsizetype i = 0; i < m; ++i) {
        const char16_t p = pattern[i].unicode();
        std::vector<char> next(n + 1, 0);
        if (p == u'*') {
            char any = 0;
            for (qsizetype j = 0; j <= n; ++j) {
                any = any || row[j];
                next[j] = any;
            }
        } else {
            for (qsizetype j = 1; j <= n; ++j) {
                if (!row[j - 1])
                    continue;
                const char16_t c = text[j - 1].unicode();
                bool ok;
                if (p == u'?')
                    ok = true;
                else if (p == u'#')
                    ok = c >= u'0' && c <= u'9';
                else
                    ok = cs == Qt::CaseSensitive ? c == p : jetFold(c) == jetFold(p);
                next[j] = ok;
            }
        }
        row.swap(next);
    }
    return row[n];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const bool utf8 = data[0] & 1;
    const auto* bytes = reinterpret_cast<const char*>(data + 1);
    const QString input = utf8 ? QString::fromUtf8(bytes, qsizetype(size - 1)) : QString::fromLatin1(bytes, qsizetype(size - 1));
    const qsizetype newline = input.indexOf(u'\n');
    const QString pattern = newline < 0 ? input : input.left(newline);
    const QString text = newline < 0 ? QString() : input.mid(newline + 1);

    const JetPattern compiled(pattern);
    const bool exact = compiled.matches(text, Qt::CaseSensitive);
    const bool folded = compiled.matches(text, Qt::CaseInsensitive);
    if (!pattern.contains(QLatin1String("[!")))
        check(!exact || folded);
    if (!compiled.isValid())
        check(!folded);

    if (!pattern.contains(u'[') && pattern.size() <= 64 && text.size() <= 512) {
        check(exact == tableMatches(pattern, text, Qt::CaseSensitive));
        check(folded == tableMatches(pattern, text, Qt::CaseInsensitive));
    }

    check(JetPattern(literalPattern(text)).matches(text, Qt::CaseSensitive));
    if (!text.isEmpty()) {
        const qsizetype from = pattern.size() % text.size();
        const qsizetype length = (text.size() - from) / 2 + 1;
        const QString slice = text.mid(from, length);
        check(JetPattern(QLatin1Char('*') + literalPattern(slice) + QLatin1Char('*')).matches(text, Qt::CaseSensitive));
    }
    return 0;
}
