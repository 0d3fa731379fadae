#pragma once

// Internal to the store: what the engine and the dictionary writer share about the SQLite file.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <sqlite3.h>

namespace orvo::store::detail {

// Text storage: each character of our strings is one byte of the original encoding, held as the
// Windows-1252 character of that byte. A TEXT value in the file is the UTF-8 of that string, so the
// plain sqlite3 shell shows English readably; reading decodes it back to the same characters.
QString columnText(sqlite3_stmt* stmt, int column);
QVariant columnValue(sqlite3_stmt* stmt, int column);
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);

// The collation of every text column: compares after folding case as JetPattern does.
inline constexpr const char* kNoCaseCollation = "JETNOCASE";
// Registers JETNOCASE and our like() (the classic patterns, case-insensitive) on a connection.
void registerFunctions(sqlite3* db);

// The password gate: a table holding a random salt and SHA-256(salt + password in UTF-8).
inline constexpr const char* kGateTable = "OrvoGate";
QByteArray passwordHash(const QByteArray& salt, const QString& password);

// The tables of a dictionary. The four named tables keep the names and fields the program queries.
inline constexpr const char* kSchema =
    "CREATE TABLE Words(Word TEXT COLLATE JETNOCASE, Content TEXT COLLATE JETNOCASE,"
    " WordID INTEGER PRIMARY KEY);"
    "CREATE TABLE SubWords(SubWord TEXT COLLATE JETNOCASE, Word TEXT COLLATE JETNOCASE,"
    " HWord TEXT COLLATE JETNOCASE);"
    "CREATE TABLE sound(word TEXT COLLATE JETNOCASE, clip TEXT COLLATE JETNOCASE);"
    "CREATE TABLE Options(Language TEXT COLLATE JETNOCASE, Sound TEXT COLLATE JETNOCASE,"
    " Search TEXT COLLATE JETNOCASE);"
    "CREATE TABLE OrvoGate(salt BLOB NOT NULL, hash BLOB NOT NULL);";
// Built after the rows are in: the columns compared with `=`.
inline constexpr const char* kIndexes =
    "CREATE INDEX WordsWord ON Words(Word);"
    "CREATE INDEX SubWordsSubWord ON SubWords(SubWord);"
    "CREATE INDEX SubWordsHWord ON SubWords(HWord);"
    "CREATE INDEX soundWord ON sound(word);";

QString sqliteMessage(sqlite3* db, int rc);

} // namespace orvo::store::detail
