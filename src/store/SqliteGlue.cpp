#include "store/SqliteGlue.h"

#include "store/JetPattern.h"

#include <QCryptographicHash>
#include <string>

namespace orvo::store::detail {

namespace {

// Next UTF-16 unit(s) of a UTF-8 string; SQLite hands us what we stored, so malformed input only
// needs a defined result (U+FFFD), not a diagnosis.
inline char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char b = *p++;
    if (b < 0x80)
        return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    char32_t cp = b & (0x3F >> extra);
    while (extra-- > 0) {
        if (p >= end || (*p & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (*p++ & 0x3F);
    }
    return cp;
}

inline char32_t foldCodePoint(char32_t cp)
{
    return cp <= 0xFFFF ? jetFold(char16_t(cp)) : cp;
}

int compareNoCase(void*, int n1, const void* s1, int n2, const void* s2)
{
    auto p1 = static_cast<const unsigned char*>(s1);
    auto p2 = static_cast<const unsigned char*>(s2);
    const unsigned char* e1 = p1 + n1;
    const unsigned char* e2 = p2 + n2;
    while (p1 < e1 && p2 < e2) {
        const char32_t a = foldCodePoint(nextCodePoint(p1, e1));
        const char32_t b = foldCodePoint(nextCodePoint(p2, e2));
        if (a != b)
            return a < b ? -1 : 1;
    }
    return (p1 < e1) - (p2 < e2);
}

void decodeInto(const unsigned char* p, int n, std::u16string& out)
{
    out.clear();
    const unsigned char* end = p + n;
    while (p < end) {
        const char32_t cp = nextCodePoint(p, end);
        if (cp > 0xFFFF) {
            out.push_back(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
}

void deletePattern(void* pattern) { delete static_cast<JetPattern*>(pattern); }

// like(pattern, text): "text LIKE pattern". The compiled pattern is kept with the statement as long
// as the bound pattern stays the same.
void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return; // Null
    auto* pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        const auto* text = sqlite3_value_text(argv[0]);
        pattern = new JetPattern(QString::fromUtf8(reinterpret_cast<const char*>(text),
                                                   sqlite3_value_bytes(argv[0])));
        sqlite3_set_auxdata(ctx, 0, pattern, deletePattern);
        pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    thread_local std::u16string buffer;
    decodeInto(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), buffer);
    const bool match = pattern->matches(QStringView(buffer.data(), qsizetype(buffer.size())));
    sqlite3_result_int(ctx, match ? 1 : 0);
}

void likeEscapeFunction(sqlite3_context* ctx, int, sqlite3_value**)
{
    sqlite3_result_error(ctx, "LIKE with ESCAPE is not supported: patterns have no escape character", -1);
}

} // namespace

QString columnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
}

QVariant columnValue(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        return QVariant(columnText(stmt, column));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, column)));
    }
    default:
        return QVariant();
    }
}

int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (!value.isValid())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        return sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

void registerFunctions(sqlite3* db)
{
    sqlite3_create_collation(db, kNoCaseCollation, SQLITE_UTF8, nullptr, compareNoCase);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, likeEscapeFunction, nullptr, nullptr);
}

QByteArray passwordHash(const QByteArray& salt, const QString& password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(password.toUtf8());
    return hash.result();
}

QString sqliteMessage(sqlite3* db, int rc)
{
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return QStringLiteral("%1 (SQLite result code %2)").arg(QString::fromUtf8(message)).arg(rc);
}

} // namespace orvo::store::detail
