#pragma once

#include <QString>
#include <QVariant>
#include <memory>

namespace orvo::store {

// Recordset types of Database::openRecordset.
enum RecordsetType : int {
    dbOpenDynaset = 2,  // updatable with edit()/update() when the query reads one table without
                        // aggregates; otherwise read-only like a snapshot
    dbOpenSnapshot = 4, // read-only
};

// The rows of one query, read forward. Opened positioned on the first row (or at EOF when empty).
// Every misuse throws StoreError: reading a field at EOF 3021, an unknown field name or position 3265,
// any use after close() 3420.
class Recordset {
public:
    Recordset(); // a closed recordset
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    bool isOpen() const;
    bool eof() const;
    bool bof() const; // only true together with eof(), on an empty result: there is no MovePrevious
    // Rows reached so far: 0 on an empty result, at least 1 otherwise (the full count is not fetched).
    long recordCount() const;
    void moveNext(); // 3021 when already at EOF
    void close();

    int fieldCount() const;
    QString fieldName(int index) const;
    // Text comes back as QString (one character per stored byte of the original encoding), integers as
    // qlonglong, Null as a null QVariant.
    QVariant field(int index) const;
    QVariant field(const QString& name) const; // name matched without regard to case

    // Changing the current row: edit(), setField() for each changed field, update() writes them.
    void edit(); // 3027 on a read-only recordset or dictionary, 3021 at EOF
    void setField(const QString& name, const QVariant& value); // 3020 unless editing
    void setField(int index, const QVariant& value);
    void update(); // 3020 unless editing

private:
    friend class Database;
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace orvo::store
