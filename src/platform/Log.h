#pragma once

#include <QLoggingCategory>
#include <exception>

namespace orvo::platform {

// Failures the handlers recover from without a word to the user (a missing row, a broken picture, a
// box that could not be shown). Off by default; QT_LOGGING_RULES="orvo.failures.debug=true" shows them.
Q_DECLARE_LOGGING_CATEGORY(lcFailures)

// Writes one such failure as a debug line: where it was handled and what it said.
void logSwallowed(const char* where, const std::exception& error);

} // namespace orvo::platform
