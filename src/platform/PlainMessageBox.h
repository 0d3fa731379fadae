#pragma once

#include <QString>
#include <functional>

namespace orvo::platform {

// The plain message box: the text and an OK button, no title, modal.
// While a handler is installed (tests, the command-line mode) messages go to it and nothing is shown.
void showPlainMessage(const QString& text);

using PlainMessageHandler = std::function<void(const QString& text)>;
// Installs a handler and returns the previous one.
PlainMessageHandler setPlainMessageHandler(PlainMessageHandler handler);

} // namespace orvo::platform
