#include "platform/Settings.h"

namespace orvo::platform {

namespace {
constexpr auto kShippedDatabasePassword = "zulop";
}

QString databasePassword()
{
    const QString configured = qEnvironmentVariable("ORVO_DB_PASSWORD");
    return configured.isEmpty() ? QString::fromLatin1(kShippedDatabasePassword) : configured;
}

QString databaseConnectString()
{
    // The password is one value whatever it holds: in braces when it has a ';' or starts with '{'.
    const QString password = databasePassword();
    if (password.contains(u';') || password.startsWith(u'{'))
        return QStringLiteral(";pwd={") + QString(password).replace(u'}', QStringLiteral("}}")) + u'}';
    return QStringLiteral(";pwd=") + password;
}

} // namespace orvo::platform
