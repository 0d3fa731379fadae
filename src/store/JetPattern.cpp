#include "store/JetPattern.h"

#include <algorithm>
#include <array>

namespace orvo::store {

namespace {

constexpr std::array<char16_t, 0x180> makeFoldTable()
{
    std::array<char16_t, 0x180> table{};
    for (int c = 0; c < 0x180; ++c)
        table[c] = char16_t(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] = char16_t(c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7)
            table[c] = char16_t(c + 0x20);
    }
    table[0x160] = 0x161; // Š
    table[0x152] = 0x153; // Œ
    table[0x17D] = 0x17E; // Ž
    table[0x178] = 0xFF;  // Ÿ
    return table;
}

constexpr auto kFold = makeFoldTable();

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

char16_t jetFold(char16_t c)
{
    return c < kFold.size() ? kFold[c] : c;
}

JetPattern::JetPattern(QStringView pattern)
{
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = pattern[i].unicode();
        switch (c) {
        case u'*':
            // Runs of stars are one star; keeps the matcher's backtracking point simple.
            if (tokens_.empty() || tokens_.back().kind != Kind::Star)
                tokens_.push_back({Kind::Star});
            break;
        case u'?':
            tokens_.push_back({Kind::Any});
            break;
        case u'#':
            tokens_.push_back({Kind::Digit});
            break;
        case u'[': {
            qsizetype j = i + 1;
            Token set{Kind::Set};
            if (j < n && pattern[j] == u'!') {
                set.negated = true;
                ++j;
            }
            const qsizetype first = j;
            while (j < n && pattern[j] != u']')
                ++j;
            if (j >= n) {
                valid_ = false;
                tokens_.clear();
                ranges_.clear();
                return;
            }
            const qsizetype last = j; // position of ']'
            set.firstRange = int(ranges_.size());
            for (qsizetype k = first; k < last; ++k) {
                char16_t lo = pattern[k].unicode();
                char16_t hi = lo;
                // a-z is a range unless the '-' is the last character of the set
                if (k + 2 < last && pattern[k + 1] == u'-') {
                    hi = pattern[k + 2].unicode();
                    k += 2;
                }
                ranges_.push_back({lo, hi, jetFold(lo), jetFold(hi)});
            }
            set.rangeCount = int(ranges_.size()) - set.firstRange;
            SetBits bits;
            for (int c = 0; c < 0x100; ++c) {
                const char16_t folded = jetFold(char16_t(c));
                for (int r = set.firstRange; r < int(ranges_.size()); ++r) {
                    const Range& range = ranges_[r];
                    if (c >= range.lo && c <= range.hi)
                        bits.exact[c >> 6] |= quint64(1) << (c & 63);
                    if ((c >= range.lo && c <= range.hi) || (folded >= range.foldedLo && folded <= range.foldedHi))
                        bits.folded[c >> 6] |= quint64(1) << (c & 63);
                }
            }
            set.bits = int(setBits_.size());
            setBits_.push_back(bits);
            // "[]" stands for no character at all, so it adds no token.
            if (set.rangeCount > 0 || set.negated)
                tokens_.push_back(set);
            i = last;
            break;
        }
        default:
            tokens_.push_back({Kind::Literal, false, c, jetFold(c)});
            break;
        }
    }
    std::u16string current;
    for (size_t t = 0; t <= tokens_.size(); ++t) {
        if (t < tokens_.size() && tokens_[t].kind == Kind::Literal) {
            current.push_back(tokens_[t].ch);
        } else {
            if (current.size() > run_.size())
                run_ = current;
            current.clear();
        }
    }
    for (char16_t c : run_)
        foldedRun_.push_back(jetFold(c));
}

bool JetPattern::tokenMatches(const Token& token, char16_t c, Qt::CaseSensitivity cs) const
{
    switch (token.kind) {
    case Kind::Any:
        return true;
    case Kind::Digit:
        return isDigit(c);
    case Kind::Literal:
        return cs == Qt::CaseSensitive ? c == token.ch : jetFold(c) == token.folded;
    case Kind::Set:
        return setContains(token, c, cs) != token.negated;
    case Kind::Star:
        break;
    }
    return false;
}

bool JetPattern::setContains(const Token& token, char16_t c, Qt::CaseSensitivity cs) const
{
    if (c < 0x100) {
        const SetBits& bits = setBits_[token.bits];
        const quint64* words = cs == Qt::CaseSensitive ? bits.exact : bits.folded;
        return (words[c >> 6] >> (c & 63)) & 1;
    }
    const char16_t folded = jetFold(c);
    for (int r = token.firstRange, end = token.firstRange + token.rangeCount; r < end; ++r) {
        const Range& range = ranges_[r];
        if ((c >= range.lo && c <= range.hi)
            || (cs == Qt::CaseInsensitive && folded >= range.foldedLo && folded <= range.foldedHi))
            return true;
    }
    return false;
}

bool JetPattern::mayMatch(QStringView text, Qt::CaseSensitivity cs) const
{
    const size_t k = run_.size();
    if (k == 0)
        return true;
    if (size_t(text.size()) < k)
        return false;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* last = s + (text.size() - qsizetype(k));
    if (cs == Qt::CaseSensitive) {
        for (; s <= last; ++s) {
            if (*s == run_[0] && std::equal(run_.begin() + 1, run_.end(), s + 1))
                return true;
        }
        return false;
    }
    for (; s <= last; ++s) {
        if (jetFold(*s) != foldedRun_[0])
            continue;
        size_t j = 1;
        while (j < k && jetFold(s[j]) == foldedRun_[j])
            ++j;
        if (j == k)
            return true;
    }
    return false;
}

bool JetPattern::matches(QStringView text, Qt::CaseSensitivity cs) const
{
    if (!valid_ || !mayMatch(text, cs))
        return false;
    // Every token but '*' takes exactly one character, so on a mismatch it is enough to let the last
    // star take one more character and retry from there: earlier stars never need to change.
    const qsizetype n = text.size();
    const size_t m = tokens_.size();
    qsizetype t = 0;
    size_t p = 0;
    size_t starToken = m; // none yet
    qsizetype starText = 0;
    while (t < n) {
        if (p < m && tokens_[p].kind == Kind::Star) {
            starToken = p++;
            starText = t;
        } else if (p < m && tokenMatches(tokens_[p], text[t].unicode(), cs)) {
            ++p;
            ++t;
        } else if (starToken != m) {
            p = starToken + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < m && tokens_[p].kind == Kind::Star)
        ++p;
    return p == m;
}

QString JetPattern::literalPrefix() const
{
    QString prefix;
    for (const Token& token : tokens_) {
        if (token.kind != Kind::Literal)
            break;
        prefix.append(QChar(token.ch));
    }
    return prefix;
}

bool JetPattern::like(QStringView text, QStringView pattern, Qt::CaseSensitivity cs)
{
    return JetPattern(pattern).matches(text, cs);
}

} // namespace orvo::store
