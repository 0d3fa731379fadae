#pragma once

#include <QString>

namespace orvo::platform {

// The dictionary database's password: ORVO_DB_PASSWORD when set, else the one the dictionary ships with.
QString databasePassword();

// The connect string the program opens the dictionary with (";pwd=" and the password, in braces with
// '}' doubled when it holds a ';' or starts with '{').
QString databaseConnectString();

} // namespace orvo::platform
