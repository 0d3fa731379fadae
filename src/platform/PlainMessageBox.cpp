#include "platform/PlainMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace orvo::platform {

namespace {
PlainMessageHandler& installedHandler()
{
    static PlainMessageHandler handler;
    return handler;
}
} // namespace

void showPlainMessage(const QString& text)
{
    if (const auto& handler = installedHandler()) {
        handler(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.setWindowTitle(QStringLiteral(" "));
    box.exec();
}

PlainMessageHandler setPlainMessageHandler(PlainMessageHandler handler)
{
    return std::exchange(installedHandler(), std::move(handler));
}

} // namespace orvo::platform
