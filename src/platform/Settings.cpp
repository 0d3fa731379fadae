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
    return QStringLiteral(";pwd=") + databasePassword();
}

} // namespace orvo::platform
