#pragma once

#include "display/EntryFields.h"

#include <QJsonObject>
#include <QString>

namespace orvo::app {

// An entry's fields as JSON: headword, homonym (null when none), pos, tamil (Unicode), senses (each
// with definition, examples and synonyms).
QJsonObject entryFieldsJson(const display::EntryFields& fields);

// The tab-separated columns of the dump, one entry a line: headword, homonym (empty when none), part of
// speech, the Tamil equivalents joined by ", ", and the sense definitions joined by " | ". A tab, line
// break, carriage return or backslash inside a field is written as \t, \n, \r or \\.
QString tsvHeader();
QString entryFieldsTsv(const display::EntryFields& fields);

} // namespace orvo::app
