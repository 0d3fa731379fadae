#include "store/DictionaryWriter.h"

#include "store/ContentIndex.h"
#include "store/Database.h"
#include "store/SqliteGlue.h"
#include "store/StoreError.h"

#include <QFile>
#include <QRandomGenerator>
#include <array>
#include <cstdio>
#include <string>

namespace orvo::store {

using namespace detail;

namespace {

enum Statement { InsertWord, InsertSubWord, InsertSound, ClearOptions, InsertOptions, StatementCount };

constexpr std::array<const char*, StatementCount> kStatements = {
    "INSERT INTO Words(Word, Content, WordID) VALUES (?, ?, ?)",
    "INSERT INTO SubWords(SubWord, Word, HWord) VALUES (?, ?, ?)",
    "INSERT INTO sound(word, clip) VALUES (?, ?)",
    "DELETE FROM Options",
    "INSERT INTO Options(Language, Sound, Search) VALUES (?, ?, ?)",
};

// The trigram index of the extended search (see ContentIndex.h): it reads the text from Words, and
// detail=none keeps only which rows hold each trigram.
const std::string kContentIndexSql = std::string("CREATE VIRTUAL TABLE ") + kContentIndexTable
    + " USING fts5(Content, content='Words', content_rowid='WordID', tokenize='trigram', detail='none');"
      "INSERT INTO " + kContentIndexTable + "(" + kContentIndexTable + ") VALUES('rebuild');";

} // namespace

// The file is built as path + ".tmp" inside one transaction and renamed over path by finish(), so a
// build that fails or is abandoned leaves no half-written dictionary behind.
struct DictionaryWriter::Impl {
    QString path;
    QString tmpPath;
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, StatementCount> statements{};

    [[noreturn]] void fail(int rc, const QString& doing) const
    {
        throw StoreError(StoreError::EngineFailure,
                         QStringLiteral("Cannot write the dictionary '%1' (%2): %3")
                             .arg(path, doing, sqliteMessage(db, rc)));
    }

    void exec(const char* sql, const QString& doing)
    {
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            fail(rc, doing);
    }

    void run(Statement which, std::initializer_list<QVariant> values, const QString& doing)
    {
        sqlite3_stmt* stmt = statements[which];
        int index = 1;
        for (const QVariant& value : values)
            bindValue(stmt, index++, value);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE)
            fail(rc, doing);
    }

    void closeDb()
    {
        for (sqlite3_stmt*& stmt : statements) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
        sqlite3_close_v2(db);
        db = nullptr;
    }

    ~Impl()
    {
        if (db) { // not finished: drop the partial file
            closeDb();
            QFile::remove(tmpPath);
        }
    }
};

DictionaryWriter::DictionaryWriter(const QString& path, const QString& password)
    : impl_(std::make_unique<Impl>())
{
    impl_->path = path;
    impl_->tmpPath = path + QStringLiteral(".tmp");
    QFile::remove(impl_->tmpPath);
    const int rc = sqlite3_open_v2(QFile::encodeName(impl_->tmpPath).constData(), &impl_->db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = sqliteMessage(impl_->db, rc);
        impl_->closeDb();
        QFile::remove(impl_->tmpPath);
        throw StoreError(StoreError::EngineFailure,
                         QStringLiteral("Cannot create the dictionary '%1': %2").arg(path, message));
    }
    registerFunctions(impl_->db);
    // The temporary file is thrown away on any failure, so it needs no journal.
    impl_->exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA page_size = 4096;",
                QStringLiteral("setting up"));
    impl_->exec("BEGIN", QStringLiteral("starting"));
    impl_->exec(kSchema, QStringLiteral("creating the tables"));
    for (int i = 0; i < StatementCount; ++i) {
        const int prc = sqlite3_prepare_v3(impl_->db, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT,
                                           &impl_->statements[i], nullptr);
        if (prc != SQLITE_OK)
            impl_->fail(prc, QStringLiteral("preparing"));
    }

    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    sqlite3_stmt* gate = nullptr;
    const std::string gateSql = std::string("INSERT INTO ") + kGateTable + "(salt, hash) VALUES (?, ?)";
    sqlite3_prepare_v2(impl_->db, gateSql.c_str(), -1, &gate, nullptr);
    bindValue(gate, 1, salt);
    bindValue(gate, 2, passwordHash(salt, password));
    const int grc = sqlite3_step(gate);
    sqlite3_finalize(gate);
    if (grc != SQLITE_DONE)
        impl_->fail(grc, QStringLiteral("writing the password"));
}

DictionaryWriter::~DictionaryWriter() = default;

void DictionaryWriter::addWord(const QString& word, const QString& content, qint32 wordId)
{
    impl_->run(InsertWord, {word, content, wordId}, QStringLiteral("word '%1', WordID %2").arg(word).arg(wordId));
}

void DictionaryWriter::addSubWord(const QString& subWord, const QString& word, const QString& hWord)
{
    impl_->run(InsertSubWord, {subWord, word, hWord}, QStringLiteral("derived word '%1'").arg(subWord));
}

void DictionaryWriter::addSound(const QString& word, const QString& clip)
{
    impl_->run(InsertSound, {word, clip}, QStringLiteral("sound '%1'").arg(word));
}

void DictionaryWriter::setOptions(const QString& language, const QString& sound, const QString& search)
{
    impl_->run(ClearOptions, {}, QStringLiteral("options"));
    impl_->run(InsertOptions, {language, sound, search}, QStringLiteral("options"));
}

void DictionaryWriter::finish()
{
    if (!impl_->db)
        throw StoreError(StoreError::EngineFailure,
                         QStringLiteral("The dictionary '%1' is already finished.").arg(impl_->path));
    impl_->exec(kIndexes, QStringLiteral("building the indexes"));
    impl_->exec(kContentIndexSql.c_str(), QStringLiteral("building the content index"));
    impl_->exec("ANALYZE", QStringLiteral("building the indexes"));
    impl_->exec("COMMIT", QStringLiteral("committing"));
    impl_->closeDb();
    // rename(2) replaces an existing dictionary in one step.
    if (std::rename(QFile::encodeName(impl_->tmpPath).constData(), QFile::encodeName(impl_->path).constData())
        != 0) {
        QFile::remove(impl_->tmpPath);
        throw StoreError(StoreError::EngineFailure,
                         QStringLiteral("Cannot write the dictionary '%1': the finished file could not be "
                                        "moved into place.")
                             .arg(impl_->path));
    }
}

void replaceSoundRows(const QString& path, const QString& password, const QList<SoundRow>& rows)
{
    // The engine's own open checks that this is a dictionary and that the password opens it.
    Database::open(path, true, false, QStringLiteral(";pwd=") + password);

    sqlite3* db = nullptr;
    const auto fail = [&](int rc, const QString& doing) {
        const QString message = sqliteMessage(db, rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db);
        throw StoreError(StoreError::EngineFailure,
                         QStringLiteral("Cannot write the sound rows of '%1' (%2): %3").arg(path, doing, message));
    };
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, QStringLiteral("opening"));
    registerFunctions(db); // the table's index sorts with the program's collation
    rc = sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM sound;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, QStringLiteral("emptying the table"));
    sqlite3_stmt* insert = nullptr;
    rc = sqlite3_prepare_v2(db, kStatements[InsertSound], -1, &insert, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, QStringLiteral("preparing"));
    for (const SoundRow& row : rows) {
        bindValue(insert, 1, row.word);
        bindValue(insert, 2, row.clip);
        rc = sqlite3_step(insert);
        sqlite3_reset(insert);
        if (rc != SQLITE_DONE) {
            sqlite3_finalize(insert);
            fail(rc, QStringLiteral("sound '%1'").arg(row.word));
        }
    }
    sqlite3_finalize(insert);
    rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, QStringLiteral("committing"));
    sqlite3_close_v2(db);
}

} // namespace orvo::store
