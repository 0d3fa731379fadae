#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace orvo::store {

// A failure of the dictionary store. The numbers are the engine error numbers the callers test
// (and show after the description at start-up); numbers without a classic counterpart are ours.
class StoreError : public std::exception {
public:
    // Numbers callers rely on.
    static constexpr int NoCurrentRecord = 3021;   // "No current record."
    static constexpr int FileNotFound = 3024;      // "Could not find file '<path>'."
    static constexpr int NotValidPassword = 3031;  // "Not a valid password."
    static constexpr int InvalidQuery = 3075;      // a query the engine rejects (syntax, unknown name)
    // Further numbers, for the record-level misuses and file problems.
    static constexpr int UpdateWithoutEdit = 3020; // "Update or CancelUpdate without AddNew or Edit."
    static constexpr int ReadOnly = 3027;          // "Cannot update. Database or object is read-only."
    static constexpr int FileInUse = 3045;         // "Could not use '<path>'; file already in use."
    static constexpr int WrongParameterCount = 3061; // placeholders and bound values differ in number
    static constexpr int ItemNotFound = 3265;      // "Item not found in this collection." (field name/index)
    static constexpr int NotADictionary = 3343;    // "Unrecognized database format '<path>'."
    static constexpr int ObjectClosed = 3420;      // "Object invalid or no longer set." (closed recordset)
    static constexpr int EngineFailure = 3000;     // any other SQLite failure; the description carries
                                                   // SQLite's own message and result code

    StoreError(int number, const QString& description);

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};

} // namespace orvo::store
