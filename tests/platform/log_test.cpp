#include "platform/Log.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

QStringList* captured = nullptr;

void capture(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (captured && type == QtDebugMsg && QLatin1String(context.category) == QLatin1String("orvo.failures"))
        *captured << text;
}

} // namespace

TEST(FailureLog, SwallowedFailuresAreDebugLinesOnlyWhenTheCategoryIsOn)
{
    QStringList lines;
    captured = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    const std::runtime_error failure("No current record. (3021)");

    EXPECT_FALSE(orvo::platform::lcFailures().isDebugEnabled()) << "off by default";
    orvo::platform::logSwallowed("entry opening", failure);
    EXPECT_TRUE(lines.isEmpty());

    QLoggingCategory::setFilterRules(QStringLiteral("orvo.failures.debug=true"));
    orvo::platform::logSwallowed("entry opening", failure);
    QLoggingCategory::setFilterRules(QString());

    qInstallMessageHandler(previous);
    captured = nullptr;
    EXPECT_EQ(lines, QStringList{QStringLiteral("entry opening: No current record. (3021)")});
}
