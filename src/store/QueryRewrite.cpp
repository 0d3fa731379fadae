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

} // namespace

RewrittenQuery rewriteQuery(const QString& sql, const QVariantList& params, bool wantRowid)
{
    const std::vector<Token> tokens = tokenize(sql);
    const auto text = [&](size_t i) { return QStringView(sql).mid(tokens[i].start, tokens[i].length); };
    const auto isWord = [&](size_t i, QStringView word) {
        return i < tokens.size() && tokens[i].type == TokenType::Word
               && text(i).compare(word, Qt::CaseInsensitive) == 0;
    };
    const auto isPunct = [&](size_t i, QStringView p) {
        return i < tokens.size() && tokens[i].type == TokenType::Punct && text(i) == p;
    };

    qsizetype placeholders = 0;
    for (const Token& t : tokens)
        placeholders += t.type == TokenType::Param;
    if (placeholders != params.size()) {
        throw StoreError(StoreError::WrongParameterCount,
                         placeholders > params.size()
                             ? QStringLiteral("Too few parameters. Expected %1.").arg(placeholders)
                             : QStringLiteral("Too many parameters. Expected %1.").arg(placeholders));
    }

    RewrittenQuery out;
    std::vector<Edit> edits;

    // Optional leading _rowid_ for an updatable recordset.
    if (wantRowid && isWord(0, u"select") && !isWord(1, u"distinct") && !isWord(1, u"all")) {
        size_t from = 0;
        bool simple = true;
        int depth = 0;
        for (size_t i = 1; i < tokens.size() && simple; ++i) {
            if (isPunct(i, u"(")) {
                simple = from != 0; // a function call in the select list: no single row behind it
                ++depth;
            } else if (isPunct(i, u")")) {
                --depth;
            } else if (depth == 0 && from == 0 && isWord(i, u"from")) {
                from = i;
            } else if (depth == 0
                       && (isWord(i, u"group") || isWord(i, u"having") || isWord(i, u"join")
                           || isWord(i, u"union") || isWord(i, u"intersect") || isWord(i, u"except")
                           || (from != 0 && i == from + 2 && isPunct(i, u",")))) {
                simple = false;
            }
        }
        const size_t table = from + 1;
        if (simple && from != 0 && table < tokens.size()
            && (tokens[table].type == TokenType::Word || tokens[table].type == TokenType::Quoted)
            && (table + 1 == tokens.size() || isWord(table + 1, u"where") || isWord(table + 1, u"order")
                || isWord(table + 1, u"limit") || isPunct(table + 1, u";"))) {
            QString name = text(table).toString();
            if (tokens[table].type == TokenType::Quoted)
                name = name.mid(1, name.size() - 2);
            out.rowidAdded = true;
            out.table = name;
            edits.push_back({tokens[0].start + tokens[0].length, 0, QStringLiteral(" _rowid_,")});
        }
    }

    // Index ranges for "col LIKE ?" with a literal prefix.
    out.params = params;
    qsizetype param = 0;
    qsizetype inserted = 0;
    bool scanningLike = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].type == TokenType::Param) {
            ++param;
            continue;
        }
        if (!isWord(i, u"like") || i < 2 || i + 1 >= tokens.size() || tokens[i + 1].type != TokenType::Param)
            continue;
        const size_t column = i - 1;
        const size_t before = i - 2;
        const size_t after = i + 2;
        const bool columnOk = tokens[column].type == TokenType::Word || tokens[column].type == TokenType::Quoted;
        const bool beforeOk = isWord(before, u"where") || isWord(before, u"and") || isWord(before, u"or")
                              || isWord(before, u"not") || isPunct(before, u"(");
        const bool afterOk = after == tokens.size() || isWord(after, u"or") || isWord(after, u"and")
                             || isWord(after, u"order") || isWord(after, u"group") || isWord(after, u"limit")
                             || isPunct(after, u")") || isPunct(after, u";");
        if (!columnOk || !beforeOk || !afterOk || isWord(column, u"not")) {
            scanningLike = true;
            continue;
        }
        const QVariant& value = params[param];
        const QString prefix = value.typeId() == QMetaType::QString ? JetPattern(value.toString()).literalPrefix()
                                                                     : QString();
        const QString high = prefix.isEmpty() ? QString() : upperBound(prefix);
        if (high.isEmpty()) {
            scanningLike = true;
            continue;
        }
        const QString col = text(column).toString();
        edits.push_back({tokens[column].start, tokens[i + 1].start + 1 - tokens[column].start,
                         QStringLiteral("(%1 >= ? COLLATE JETNOCASE AND %1 < ? COLLATE JETNOCASE AND %1 LIKE ?)")
                             .arg(col)});
        out.params.insert(param + inserted, high);
        out.params.insert(param + inserted, prefix);
        inserted += 2;
    }

    // A like that must read every row: with "ORDER BY col" SQLite would walk col's index and fetch
    // each row out of order, three times slower than reading the table and sorting what matched.
    // "+col" keeps the order (and the column's collation) but takes the index out of the choice.
    const size_t n = tokens.size();
    if (scanningLike && n >= 3 && isWord(n - 3, u"order") && isWord(n - 2, u"by")
        && (tokens[n - 1].type == TokenType::Word || tokens[n - 1].type == TokenType::Quoted))
        edits.push_back({tokens[n - 1].start, 0, QStringLiteral("+")});

    out.sql = sql;
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) // edits are in text order
        out.sql.replace(it->start, it->length, it->text);
    return out;
}

} // namespace orvo::store::detail
