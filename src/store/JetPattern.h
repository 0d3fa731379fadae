#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <vector>

namespace orvo::store {

// The `like` patterns of our queries:
//   *        any run of characters, also none
//   ?        any one character
//   #        one digit 0-9
//   [abc]    one character of the set; [!abc] one character not in it; a-z inside is a range.
//            Inside brackets every character stands for itself: "[( ),(>)]" is the set ( space ) , >.
//            A '-' first or last in the set and a '!' not first are plain characters; "[]" matches
//            nothing at all (no character), "[!]" any one character.
//   anything else stands for itself (']' included).
// A pattern with an unclosed '[' is invalid and matches nothing.
// Case-insensitive matching folds ASCII letters and the Windows-1252 letters with a case pair (see
// jetFold). Matching is O(text * pattern) at worst: '*' backtracks only to the last star.
class JetPattern {
public:
    explicit JetPattern(QStringView pattern);

    bool isValid() const { return valid_; }
    bool matches(QStringView text, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;
    // The characters every match starts with (before the first wildcard or bracket); empty when invalid.
    QString literalPrefix() const;

    // Convenience: JetPattern(pattern).matches(text, cs).
    static bool like(QStringView text, QStringView pattern, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

private:
    enum class Kind : unsigned char { Star, Any, Digit, Literal, Set };
    struct Token {
        Kind kind;
        bool negated = false;
        char16_t ch = 0;       // Literal
        char16_t folded = 0;   // Literal, folded
        int firstRange = 0;    // Set: ranges_[firstRange, firstRange + rangeCount)
        int rangeCount = 0;
        int bits = -1;         // Set: index into setBits_
    };
    struct Range { char16_t lo, hi, foldedLo, foldedHi; };
    // Membership of the characters below 0x100, per set and case mode: the entry-text search tests
    // sets at almost every character of every entry.
    struct SetBits { quint64 exact[4] = {}; quint64 folded[4] = {}; };

    bool tokenMatches(const Token& token, char16_t c, Qt::CaseSensitivity cs) const;
    bool setContains(const Token& token, char16_t c, Qt::CaseSensitivity cs) const;
    bool mayMatch(QStringView text, Qt::CaseSensitivity cs) const;

    std::vector<Token> tokens_;
    std::vector<Range> ranges_;
    std::vector<SetBits> setBits_;
    // The longest run of plain characters: no text without it can match, and looking for it first is
    // far cheaper than matching.
    std::u16string run_;
    std::u16string foldedRun_;
    bool valid_ = true;
};

// The lower-case partner of a letter under our case rules: ASCII A-Z, U+00C0-U+00DE except U+00D7,
// and the Windows-1252 letters Š Œ Ž Ÿ. Every other character is its own fold.
char16_t jetFold(char16_t c);

} // namespace orvo::store
