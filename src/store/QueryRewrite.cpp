#include "store/QueryRewrite.h"

#include "store/JetPattern.h"
#include "store/StoreError.h"

#include <vector>

namespace orvo::store::detail {

namespace {

enum class TokenType { Word, Quoted, String, Param, Punct };

struct Token {
    TokenType type;
    qsizetype start;
    qsizetype length;
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

[[noreturn]] void invalid(const QString& sql, const QString& why)
{
    throw StoreError(StoreError::InvalidQuery,
                     QStringLiteral("Invalid query '%1': %2.").arg(sql, why));
}

std::vector<Token> tokenize(const QString& sql)
{
    std::vector<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (isWordChar(c)) {
            const qsizetype start = i;
            while (i < n && isWordChar(sql[i]))
                ++i;
            tokens.push_back({TokenType::Word, start, i - start});
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype start = i++;
            while (i < n) {
                if (sql[i] == close) {
                    if (close != u']' && i + 1 < n && sql[i + 1] == close) {
                        i += 2; // doubled quote
                        continue;
                    }
                    break;
                }
                ++i;
            }
            if (i >= n)
                invalid(sql, QStringLiteral("unclosed %1").arg(c));
            ++i;
            tokens.push_back({c == u'\'' ? TokenType::String : TokenType::Quoted, start, i - start});
        } else if (c == u'?') {
            if (i + 1 < n && sql[i + 1].isDigit())
                invalid(sql, QStringLiteral("only plain ? placeholders are supported"));
            tokens.push_back({TokenType::Param, i, 1});
            ++i;
        } else if ((c == u':' || c == u'@' || c == u'$') && i + 1 < n && isWordChar(sql[i + 1])) {
            invalid(sql, QStringLiteral("only plain ? placeholders are supported"));
        } else {
            const QStringView two = QStringView(sql).mid(i, 2);
            const bool pair = two == u"<=" || two == u">=" || two == u"<>" || two == u"!="
                              || two == u"==" || two == u"||";
            tokens.push_back({TokenType::Punct, i, pair ? 2 : 1});
            i += pair ? 2 : 1;
        }
    }
    return tokens;
}

struct Edit {
    qsizetype start;
    qsizetype length;
    QString text;
};

// The smallest string above every string that starts with prefix, both compared as JETNOCASE does;
// empty when there is none.
QString upperBound(const QString& prefix)
{
    QString bound;
    bound.reserve(prefix.size());
    for (QChar c : prefix)
        bound.append(QChar(jetFold(c.unicode())));
    const char16_t last = bound.back().unicode();
    for (char32_t next = char32_t(last) + 1; next <= 0xFFFF; ++next) {
        // Skip characters that fold back to or below the last one (an upper-case letter).
        if (jetFold(char16_t(next)) > last && !QChar::isSurrogate(next)) {
            bound.back() = QChar(char16_t(next));
            return bound;
        }
    }
    return {};
}

// The tokens of one query with the tests the rewrites ask of them.
struct Tokens {
    const QString& sql;
    std::vector<Token> list;

    size_t size() const { return list.size(); }
    TokenType type(size_t i) const { return list[i].type; }
    QStringView text(size_t i) const { return QStringView(sql).mid(list[i].start, list[i].length); }
    bool isWord(size_t i, QStringView word) const
    {
        return i < list.size() && list[i].type == TokenType::Word && text(i).compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isPunct(size_t i, QStringView p) const
    {
        return i < list.size() && list[i].type == TokenType::Punct && text(i) == p;
    }
    bool isName(size_t i) const { return list[i].type == TokenType::Word || list[i].type == TokenType::Quoted; }
};

void checkParameterCount(const Tokens& tokens, const QVariantList& params)
{
    qsizetype placeholders = 0;
    for (const Token& t : tokens.list)
        placeholders += t.type == TokenType::Param;
    if (placeholders != params.size()) {
        throw StoreError(StoreError::WrongParameterCount,
                         placeholders > params.size()
                             ? QStringLiteral("Too few parameters. Expected %1.").arg(placeholders)
                             : QStringLiteral("Too many parameters. Expected %1.").arg(placeholders));
    }
}

// Optional leading _rowid_ for an updatable recordset: only a plain select of one table has one row
// behind each result row.
void addRowid(const Tokens& tokens, RewrittenQuery& out, std::vector<Edit>& edits)
{
    if (!tokens.isWord(0, u"select") || tokens.isWord(1, u"distinct") || tokens.isWord(1, u"all"))
        return;
    size_t from = 0;
    bool simple = true;
    int depth = 0;
    for (size_t i = 1; i < tokens.size() && simple; ++i) {
        if (tokens.isPunct(i, u"(")) {
            simple = from != 0; // a function call in the select list: no single row behind it
            ++depth;
        } else if (tokens.isPunct(i, u")")) {
            --depth;
        } else if (depth == 0 && from == 0 && tokens.isWord(i, u"from")) {
            from = i;
        } else if (depth == 0
                   && (tokens.isWord(i, u"group") || tokens.isWord(i, u"having") || tokens.isWord(i, u"join")
                       || tokens.isWord(i, u"union") || tokens.isWord(i, u"intersect") || tokens.isWord(i, u"except")
                       || (from != 0 && i == from + 2 && tokens.isPunct(i, u",")))) {
            simple = false;
        }
    }
    const size_t table = from + 1;
    if (!simple || from == 0 || table >= tokens.size() || !tokens.isName(table))
        return;
    if (!(table + 1 == tokens.size() || tokens.isWord(table + 1, u"where") || tokens.isWord(table + 1, u"order")
          || tokens.isWord(table + 1, u"limit") || tokens.isPunct(table + 1, u";")))
        return;
    QString name = tokens.text(table).toString();
    if (tokens.type(table) == TokenType::Quoted)
        name = name.mid(1, name.size() - 2);
    out.rowidAdded = true;
    out.table = name;
    edits.push_back({tokens.list[0].start + tokens.list[0].length, 0, QStringLiteral(" _rowid_,")});
}

// Index ranges for "col LIKE ?" with a literal prefix: the prefix and its upper bound are bound in
// front of the pattern. Returns whether some like is left that must read every row.
bool addLikeRanges(const Tokens& tokens, RewrittenQuery& out, std::vector<Edit>& edits)
{
    qsizetype param = 0;
    qsizetype inserted = 0;
    bool scanningLike = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens.type(i) == TokenType::Param) {
            ++param;
            continue;
        }
        if (!tokens.isWord(i, u"like") || i < 2 || i + 1 >= tokens.size() || tokens.type(i + 1) != TokenType::Param)
            continue;
        const size_t column = i - 1;
        const size_t before = i - 2;
        const size_t after = i + 2;
        const bool beforeOk = tokens.isWord(before, u"where") || tokens.isWord(before, u"and")
                              || tokens.isWord(before, u"or") || tokens.isWord(before, u"not")
                              || tokens.isPunct(before, u"(");
        const bool afterOk = after == tokens.size() || tokens.isWord(after, u"or") || tokens.isWord(after, u"and")
                             || tokens.isWord(after, u"order") || tokens.isWord(after, u"group")
                             || tokens.isWord(after, u"limit") || tokens.isPunct(after, u")")
                             || tokens.isPunct(after, u";");
        if (!tokens.isName(column) || !beforeOk || !afterOk || tokens.isWord(column, u"not")) {
            scanningLike = true;
            continue;
        }
        const QVariant& value = out.params[param + inserted];
        const QString prefix = value.typeId() == QMetaType::QString ? JetPattern(value.toString()).literalPrefix()
                                                                     : QString();
        const QString high = prefix.isEmpty() ? QString() : upperBound(prefix);
        if (high.isEmpty()) {
            scanningLike = true;
            continue;
        }
        const QString col = tokens.text(column).toString();
        edits.push_back({tokens.list[column].start, tokens.list[i + 1].start + 1 - tokens.list[column].start,
                         QStringLiteral("(%1 >= ? COLLATE JETNOCASE AND %1 < ? COLLATE JETNOCASE AND %1 LIKE ?)")
                             .arg(col)});
        out.params.insert(param + inserted, high);
        out.params.insert(param + inserted, prefix);
        inserted += 2;
    }
    return scanningLike;
}

// A like that must read every row: with "ORDER BY col" SQLite would walk col's index and fetch
// each row out of order, three times slower than reading the table and sorting what matched.
// "+col" keeps the order (and the column's collation) but takes the index out of the choice.
void keepScansOffTheOrderIndex(const Tokens& tokens, std::vector<Edit>& edits)
{
    const size_t n = tokens.size();
    if (n >= 3 && tokens.isWord(n - 3, u"order") && tokens.isWord(n - 2, u"by") && tokens.isName(n - 1))
        edits.push_back({tokens.list[n - 1].start, 0, QStringLiteral("+")});
}

} // namespace

RewrittenQuery rewriteQuery(const QString& sql, const QVariantList& params, bool wantRowid)
{
    const Tokens tokens{sql, tokenize(sql)};
    checkParameterCount(tokens, params);

    RewrittenQuery out;
    out.params = params;
    std::vector<Edit> edits;
    if (wantRowid)
        addRowid(tokens, out, edits);
    if (addLikeRanges(tokens, out, edits))
        keepScansOffTheOrderIndex(tokens, edits);

    out.sql = sql;
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) // edits are in text order
        out.sql.replace(it->start, it->length, it->text);
    return out;
}

} // namespace orvo::store::detail
