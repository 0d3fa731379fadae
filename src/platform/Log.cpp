#include "platform/Log.h"

namespace orvo::platform {

Q_LOGGING_CATEGORY(lcFailures, "orvo.failures", QtInfoMsg)

void logSwallowed(const char* where, const std::exception& error)
{
    qCDebug(lcFailures, "%s: %s", where, error.what());
}

} // namespace orvo::platform
