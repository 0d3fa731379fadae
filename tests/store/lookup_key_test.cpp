#include "platform/Ansi.h"
#include "store/LookupKey.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(LookupKey, StrippersRemoveEverySeparator)
{
    EXPECT_EQ(store::StripHyphens(QStringLiteral("--a--")), QStringLiteral("a"));
    EXPECT_EQ(store::lookupKey(QStringLiteral("o'clock, etc.")), QStringLiteral("oclocketc."));
    EXPECT_EQ(store::lookupKey(QStringLiteral("a b-c_d") + platform::ansiChar(0x97) + QStringLiteral("e;f,g'h")),
              QStringLiteral("abcdefgh"));
}

TEST(EntryKey, StripsSeparatorsAndTheHomonymParentheses)
{
    EXPECT_EQ(store::entryKeyOf("bank(1)"), u"bank1");
    EXPECT_EQ(store::entryKeyOf("ice-cream"), u"icecream");
    EXPECT_EQ(store::entryKeyOf("o'clock, etc."), u"oclocketc.");
    EXPECT_EQ(store::entryKeyOf("bank1(0)"), u"bank1(0)") << "only the digits 1 to 9 are homonyms";
    EXPECT_EQ(store::entryKeyOf("(2)"), u"2");
}
