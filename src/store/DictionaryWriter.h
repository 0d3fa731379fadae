#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace orvo::store {

// Writes a new dictionary file: the four tables, their indexes and the password gate. Used by the
// dictionary builder only; the program itself never creates or alters tables.
// Text is given as our strings (one character per Windows-1252 byte, TAM glyphs included).
// Failures throw StoreError.
class DictionaryWriter {
public:
    // Replaces any file at path.
    DictionaryWriter(const QString& path, const QString& password);
    ~DictionaryWriter();

    void addWord(const QString& word, const QString& content, qint32 wordId);
    void addSubWord(const QString& subWord, const QString& word, const QString& hWord);
    void addSound(const QString& word, const QString& clip);
    void setOptions(const QString& language, const QString& sound, const QString& search);

    // Builds the indexes and makes the file complete; nothing is kept unless this is called.
    void finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// One row of the sound table: a lookup key and its clip reference.
struct SoundRow {
    QString word;
    QString clip;
};

// Replaces every row of the sound table of a finished dictionary, in one transaction, and leaves the
// rest of the file as it is: the pronunciation clips are made after the dictionary, from its words.
// The password must open the file. Failures throw StoreError and leave the old rows in place.
void replaceSoundRows(const QString& path, const QString& password, const QList<SoundRow>& rows);

} // namespace orvo::store
