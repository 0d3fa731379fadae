#include "store/Database.h"

#include "store/QueryRewrite.h"
#include "store/SqliteGlue.h"

#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvo::store {

using namespace detail;

// One SQLite connection with a cache of prepared statements: the program repeats a handful of
// queries, and preparing costs more than the indexed look-up itself.
struct Database::Connection {
    sqlite3* db = nullptr;
    QString path;
    bool readOnly = false; // opened read-only: no recordset of it can be edited
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> idle;

    ~Connection()
    {
        for (auto& [sql, statements] : idle) {
            for (sqlite3_stmt* stmt : statements)
                sqlite3_finalize(stmt);
        }
        sqlite3_close_v2(db);
    }

    [[noreturn]] void fail(int rc) const
    {
        const int primary = rc & 0xFF;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
            throw StoreError(StoreError::FileInUse,
                             QStringLiteral("Could not use '%1'; file already in use.").arg(path));
        }
        if (primary == SQLITE_NOTADB) {
            throw StoreError(StoreError::NotADictionary,
                             QStringLiteral("Unrecognized database format '%1'.").arg(path));
        }
        if (primary == SQLITE_READONLY) {
            throw StoreError(StoreError::ReadOnly,
                             QStringLiteral("Cannot update. Database or object is read-only."));
        }
        if (primary == SQLITE_ERROR) // a query SQLite rejects, or a failing function
            throw StoreError(StoreError::InvalidQuery, sqliteMessage(db, rc));
        throw StoreError(StoreError::EngineFailure, sqliteMessage(db, rc));
    }

    // shown: the query as the caller wrote it, for the message of a query SQLite rejects (the text
    // prepared is our rewrite of it).
    sqlite3_stmt* take(const std::string& sql, const QString& shown)
    {
        auto it = idle.find(sql);
        if (it != idle.end() && !it->second.empty()) {
            sqlite3_stmt* stmt = it->second.back();
            it->second.pop_back();
            return stmt;
        }
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v3(db, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                          &stmt, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            const int primary = rc & 0xFF;
            if (primary == SQLITE_ERROR) {
                throw StoreError(StoreError::InvalidQuery,
                                 QStringLiteral("Syntax error in query expression '%1': %2.")
                                     .arg(shown, QString::fromUtf8(sqlite3_errmsg(db))));
            }
            fail(rc);
        }
        return stmt;
    }

    void giveBack(const std::string& sql, sqlite3_stmt* stmt)
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        std::vector<sqlite3_stmt*>& statements = idle[sql];
        if (statements.size() < 4)
            statements.push_back(stmt);
        else
            sqlite3_finalize(stmt);
    }

    // Runs a statement that returns no rows we need.
    void run(const char* sql)
    {
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        sqlite3_free(message);
        if (rc != SQLITE_OK)
            fail(rc);
    }
};

struct Recordset::Impl {
    std::shared_ptr<Database::Connection> connection;
    std::string sql;
    sqlite3_stmt* stmt = nullptr;
    int hidden = 0;      // leading columns not shown (the _rowid_)
    QString table;       // set when the recordset may write rows back
    bool eof = true;
    long count = 0;
    bool editing = false;
    QMap<int, QVariant> pending; // fields set since edit()
    QMap<int, QVariant> written; // fields of the current row changed by update()

    ~Impl()
    {
        if (stmt)
            connection->giveBack(sql, stmt);
    }

    void step()
    {
        const int rc = sqlite3_step(stmt);
        written.clear();
        if (rc == SQLITE_ROW) {
            eof = false;
            ++count;
        } else if (rc == SQLITE_DONE) {
            eof = true;
        } else {
            eof = true;
            connection->fail(rc);
        }
    }

    int columns() const { return sqlite3_column_count(stmt) - hidden; }

    int indexOf(const QString& name) const
    {
        for (int i = 0, n = columns(); i < n; ++i) {
            if (name.compare(QString::fromUtf8(sqlite3_column_name(stmt, i + hidden)), Qt::CaseInsensitive) == 0)
                return i;
        }
        throw StoreError(StoreError::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }

    void checkIndex(int index) const
    {
        if (index < 0 || index >= columns())
            throw StoreError(StoreError::ItemNotFound, QStringLiteral("Item not found in this collection."));
    }
};

namespace {

[[noreturn]] void noCurrentRecord()
{
    throw StoreError(StoreError::NoCurrentRecord, QStringLiteral("No current record."));
}

[[noreturn]] void updateWithoutEdit()
{
    throw StoreError(StoreError::UpdateWithoutEdit,
                     QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
}

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The pwd value of a connect string: key=value parts apart by ';'. A value in braces may hold ';'
// (and '}}' for a '}'); an unclosed brace makes the value empty, which opens nothing.
QString connectPassword(const QString& connect)
{
    const qsizetype n = connect.size();
    qsizetype at = 0;
    while (at < n) {
        const qsizetype semicolon = connect.indexOf(u';', at);
        const qsizetype eq = connect.indexOf(u'=', at);
        if (eq < 0)
            break;
        if (semicolon >= 0 && semicolon < eq) { // a part without a value
            at = semicolon + 1;
            continue;
        }
        const bool isPassword = QStringView(connect).mid(at, eq - at).trimmed().compare(u"pwd", Qt::CaseInsensitive) == 0;
        QString value;
        qsizetype end = eq + 1;
        if (end < n && connect[end] == u'{') {
            bool closed = false;
            for (++end; end < n && !closed; ++end) {
                if (connect[end] != u'}')
                    value += connect[end];
                else if (end + 1 < n && connect[end + 1] == u'}')
                    value += connect[++end];
                else
                    closed = true;
            }
            if (!closed)
                return {};
            end = connect.indexOf(u';', end);
        } else {
            end = connect.indexOf(u';', end);
            value = connect.mid(eq + 1, end < 0 ? -1 : end - eq - 1);
        }
        if (isPassword)
            return value;
        if (end < 0)
            break;
        at = end + 1;
    }
    return {};
}

} // namespace

// --- Recordset ---------------------------------------------------------------------------------

Recordset::Recordset() = default;
Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

#define ORVO_REQUIRE_OPEN()                                                                            \
    if (!impl_)                                                                                        \
        throw StoreError(StoreError::ObjectClosed, QStringLiteral("Object invalid or no longer set."))

bool Recordset::isOpen() const { return impl_ != nullptr; }

bool Recordset::eof() const
{
    ORVO_REQUIRE_OPEN();
    return impl_->eof;
}

bool Recordset::bof() const
{
    ORVO_REQUIRE_OPEN();
    return impl_->count == 0;
}

long Recordset::recordCount() const
{
    ORVO_REQUIRE_OPEN();
    return impl_->count;
}

void Recordset::moveNext()
{
    ORVO_REQUIRE_OPEN();
    if (impl_->eof)
        noCurrentRecord();
    impl_->editing = false;
    impl_->pending.clear();
    impl_->step();
}

void Recordset::close() { impl_.reset(); }

int Recordset::fieldCount() const
{
    ORVO_REQUIRE_OPEN();
    return impl_->columns();
}

QString Recordset::fieldName(int index) const
{
    ORVO_REQUIRE_OPEN();
    impl_->checkIndex(index);
    return QString::fromUtf8(sqlite3_column_name(impl_->stmt, index + impl_->hidden));
}

QVariant Recordset::field(int index) const
{
    ORVO_REQUIRE_OPEN();
    impl_->checkIndex(index);
    if (impl_->eof)
        noCurrentRecord();
    if (impl_->editing && impl_->pending.contains(index))
        return impl_->pending.value(index);
    if (impl_->written.contains(index))
        return impl_->written.value(index);
    return columnValue(impl_->stmt, index + impl_->hidden);
}

QVariant Recordset::field(const QString& name) const
{
    ORVO_REQUIRE_OPEN();
    return field(impl_->indexOf(name));
}

void Recordset::edit()
{
    ORVO_REQUIRE_OPEN();
    if (impl_->table.isEmpty() || impl_->connection->readOnly)
        throw StoreError(StoreError::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    if (impl_->eof)
        noCurrentRecord();
    impl_->editing = true;
    impl_->pending.clear();
}

void Recordset::setField(int index, const QVariant& value)
{
    ORVO_REQUIRE_OPEN();
    impl_->checkIndex(index);
    if (!impl_->editing)
        updateWithoutEdit();
    if (!sqlite3_column_origin_name(impl_->stmt, index + impl_->hidden)) // an expression, not a column
        throw StoreError(StoreError::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    impl_->pending.insert(index, value);
}

void Recordset::setField(const QString& name, const QVariant& value)
{
    ORVO_REQUIRE_OPEN();
    setField(impl_->indexOf(name), value);
}

void Recordset::update()
{
    ORVO_REQUIRE_OPEN();
    if (!impl_->editing)
        updateWithoutEdit();
    impl_->editing = false;
    const QMap<int, QVariant> changes = std::exchange(impl_->pending, {});
    if (changes.isEmpty())
        return;
    QStringList assignments;
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const char* origin = sqlite3_column_origin_name(impl_->stmt, it.key() + impl_->hidden);
        assignments << quoted(QString::fromUtf8(origin)) + QStringLiteral(" = ?");
    }
    const std::string sql = QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?")
                                .arg(quoted(impl_->table), assignments.join(QStringLiteral(", ")))
                                .toStdString();
    Database::Connection& connection = *impl_->connection;
    sqlite3_stmt* stmt = connection.take(sql, QString::fromStdString(sql));
    int index = 1;
    for (const QVariant& value : changes)
        bindValue(stmt, index++, value);
    sqlite3_bind_int64(stmt, index, sqlite3_column_int64(impl_->stmt, 0));
    const int rc = sqlite3_step(stmt);
    connection.giveBack(sql, stmt);
    if (rc != SQLITE_DONE)
        connection.fail(rc);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        impl_->written.insert(it.key(), it.value());
}

#undef ORVO_REQUIRE_OPEN

// --- Database ----------------------------------------------------------------------------------

Database::Database() = default;
Database::Database(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

QString Database::path() const { return connection_ ? connection_->path : QString(); }

bool Database::isReadOnly() const
{
    return connection_ && sqlite3_db_readonly(connection_->db, "main") == 1;
}

Database Database::open(const QString& path, bool exclusive, bool readOnly, const QString& connect)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw StoreError(StoreError::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));

    auto connection = std::make_shared<Connection>();
    connection->path = path;
    connection->readOnly = readOnly;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &connection->db, flags, nullptr);
    if (rc != SQLITE_OK)
        connection->fail(rc);
    sqlite3_extended_result_codes(connection->db, 1);
    sqlite3_busy_timeout(connection->db, 1000);
    registerFunctions(connection->db);
    // The entry-text search reads every row; mapping the file saves copying each page from the OS.
    connection->run("PRAGMA mmap_size = 268435456");
    if (exclusive) {
        // The lock is taken now and kept until the connection closes.
        connection->run("PRAGMA locking_mode = EXCLUSIVE");
        connection->run(readOnly ? "SELECT count(*) FROM sqlite_schema" : "BEGIN EXCLUSIVE; COMMIT");
    }

    // The password gate. A file without it is not one of our dictionaries.
    sqlite3_stmt* gate = nullptr;
    const std::string gateSql = std::string("SELECT salt, hash FROM ") + kGateTable;
    int grc = sqlite3_prepare_v2(connection->db, gateSql.c_str(), -1, &gate, nullptr);
    if (grc == SQLITE_OK)
        grc = sqlite3_step(gate);
    const int primary = grc & 0xFF;
    if (primary != SQLITE_ROW) {
        sqlite3_finalize(gate);
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            connection->fail(grc);
        if (primary == SQLITE_ERROR || primary == SQLITE_NOTADB || primary == SQLITE_DONE
            || primary == SQLITE_CORRUPT) {
            throw StoreError(StoreError::NotADictionary,
                             QStringLiteral("Unrecognized database format '%1'.").arg(path));
        }
        connection->fail(grc);
    }
    const auto blob = [gate](int column) {
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(gate, column)),
                          sqlite3_column_bytes(gate, column));
    };
    const QByteArray salt = blob(0);
    const QByteArray hash = blob(1);
    sqlite3_finalize(gate);
    if (passwordHash(salt, connectPassword(connect)) != hash)
        throw StoreError(StoreError::NotValidPassword, QStringLiteral("Not a valid password."));
    // Our gate without our tables is a damaged dictionary: said once here, rather than by the first
    // query that meets a missing table.
    for (const char* table : {"Words", "SubWords", "sound", "Options"}) {
        if (sqlite3_table_column_metadata(connection->db, "main", table, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr)
            != SQLITE_OK) {
            throw StoreError(StoreError::NotADictionary,
                             QStringLiteral("The dictionary '%1' is damaged: its table %2 is missing.")
                                 .arg(path, QLatin1String(table)));
        }
    }
    return Database(std::move(connection));
}

Recordset Database::openRecordset(const QString& sql, const QVariantList& params, int type) const
{
    if (!connection_)
        throw StoreError(StoreError::ObjectClosed, QStringLiteral("Object invalid or no longer set."));
    const RewrittenQuery query = rewriteQuery(sql, params, type == dbOpenDynaset);
    auto impl = std::make_unique<Recordset::Impl>();
    impl->connection = connection_;
    impl->sql = query.sql.toStdString();
    impl->stmt = connection_->take(impl->sql, sql);
    if (query.rowidAdded) {
        impl->hidden = 1;
        impl->table = query.table;
    }
    for (int i = 0; i < query.params.size(); ++i) {
        const int rc = bindValue(impl->stmt, i + 1, query.params[i]);
        if (rc != SQLITE_OK)
            connection_->fail(rc);
    }
    impl->step();
    return Recordset(std::move(impl));
}

} // namespace orvo::store
