#pragma once

#include <QString>

namespace orvo::platform {

// The dictionary database's password: ORVO_DB_PASSWORD when set, else the one the dictionary ships with.
QString databasePassword();

// The connect string the program opens the dictionary with (";pwd=" and the password).
QString databaseConnectString();

} // namespace orvo::platform
