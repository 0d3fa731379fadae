#pragma once

#include "store/Recordset.h"
#include "store/StoreError.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace orvo::store {

// An open dictionary file. Copies share the one connection; recordsets keep it alive after the last
// copy goes.
//
// Queries are the program's fixed texts with `?` placeholders (plain `?` only), one bound value per
// placeholder in order; no value is ever written into the query text. Text comparisons with `=` and
// `like` ignore case (ASCII and the Windows-1252 letters with a case pair); `like` takes the classic
// patterns (`*`, `?`, `#`, `[...]`, `[!...]`, ranges) as bound values, see JetPattern.h.
//
// A `column like ?` whose pattern starts with literal characters is answered through the column's index
// (the engine adds the matching key range itself), so "word like ? or word = ?" with key + "[1-9]" does
// not scan the table.
class Database {
public:
    Database(); // not open: openRecordset throws 3420
    // connect: ";pwd=<password>" (other ";key=value" parts are ignored; a value in braces may hold ';',
    // "}}" standing for '}'). exclusive keeps other connections out while this one is open. Throws
    // StoreError: 3024 missing file, 3031 wrong or missing password, 3343 not a dictionary file or one
    // without its tables, 3045 file locked by another user.
    static Database open(const QString& path, bool exclusive = false, bool readOnly = false,
                         const QString& connect = {});

    Recordset openRecordset(const QString& sql, const QVariantList& params = {},
                            int type = dbOpenDynaset) const;

    bool isOpen() const { return connection_ != nullptr; }
    QString path() const;
    // Opened read-only: no query may write (writeSettings then keeps the user's own copy).
    bool isReadOnly() const;

private:
    friend class Recordset;
    struct Connection;
    explicit Database(std::shared_ptr<Connection> connection);
    std::shared_ptr<Connection> connection_;
};

} // namespace orvo::store
