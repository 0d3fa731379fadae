#include "app/Tamil99Command.h"

#include <gtest/gtest.h>

using orvo::app::runTamil99Command;

namespace {

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

CommandRun run(const QStringList& args)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = runTamil99Command(args);
    return {code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

} // namespace

TEST(Tamil99Command, PrintsTheTypedWordAsUnicodeOrCodes)
{
    const CommandRun unicode = run({QStringLiteral(";wmf")});
    EXPECT_EQ(unicode.code, 0);
    EXPECT_EQ(unicode.out, "நீர்\n");
    const CommandRun codes = run({QStringLiteral("--codes"), QStringLiteral("hhs")});
    EXPECT_EQ(codes.code, 0);
    EXPECT_EQ(codes.out, "130 65\n");
}

TEST(Tamil99Command, UsageErrorsExitWithTwo)
{
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("--codes")},
                                    QStringList{QStringLiteral("a"), QStringLiteral("b")},
                                    QStringList{QStringLiteral("--unicode"), QStringLiteral("a")},
                                    QStringList{QString::fromUtf8("க")}}) {
        const CommandRun r = run(args);
        EXPECT_EQ(r.code, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("usage: tamil99"), std::string::npos);
    }
}
