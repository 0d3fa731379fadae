#include "display/EntryFields.h"
#include "platform/Ansi.h"
#include "tamil/TamConverter.h"

#include <gtest/gtest.h>

using namespace orvo::display;
using orvo::platform::ansiString;

namespace {

QString tam(const char* unicode)
{
    return orvo::tamil::unicodeToTam(QString::fromUtf8(unicode));
}

struct Case {
    const char* name;
    QString key;
    QString content;
    QString headword;
    int homonym;
    QString pos;
    QStringList tamil;
    QList<SenseFields> senses;
};

} // namespace

// Contents as the dictionary builder writes them, and the odd shapes a stored entry may take.
TEST(EntryFields, ContentsReadAsHeadwordPartOfSpeechTamilAndSenses)
{
    const QString open = ansiString({0xD2});
    const QString close = ansiString({0xD3});
    const QString dash = ansiString({0x97});
    const Case cases[] = {
        {"a built entry with two senses",
         "bank2",
         "<HEB>bank,<I>(verb)<T> " + tam("வங்கியில் போடு") + " <EB>\n1.<E>do business with a bank;<IE>" + open
             + "Where do you bank?" + close + ".<EB>\n2.<E>put into a bank account;<EB>Synonyms:<E> deposit, lodge.",
         "bank", 2, "verb", {QString::fromUtf8("வங்கியில் போடு")},
         {{"do business with a bank", {"Where do you bank?"}, {}},
          {"put into a bank account", {}, {"deposit", "lodge"}}}},
        {"a definition split at its dash, an attributed example, two Tamil words",
         "run",
         "<HEB>run, running,<I>(noun)<T> " + tam("ஓட்டம், ஓடுதல்") + " <EB>\n1.<E>a score " + dash
             + "<E> made by a runner;<IE>" + open + "he broke into a run" + close + " -- Dickens.",
         "run, running", 0, "noun", {QString::fromUtf8("ஓட்டம்"), QString::fromUtf8("ஓடுதல்")},
         {{"a score " + dash + " made by a runner", {"he broke into a run -- Dickens"}, {}}}},
        {"stored quote and dash codes are shown as their characters",
         "say",
         "<HEB>say,<I>(verb)<EB>\n1.<E>utter " + ansiString({0xD4}) + "words" + ansiString({0xD5}) + ansiString({0xD0})
             + "aloud.",
         "say", 0, "verb", {}, {{QString::fromUtf8("utter ‘words’-aloud"), {}, {}}}},
        {"text without a numbered heading is one sense; lone digits and raised text are not shown",
         "bank1", "<HEB>bank<N>1<E> sloping land<ES>2", "bank", 1, "", {}, {{"sloping land", {}, {}}}},
        {"a heading with nothing under it is no sense", "cat", "<HEB>cat,<I>(noun)<EB>\n1.<EB>\n2.<E>a feline.",
         "cat", 0, "noun", {}, {{"a feline", {}, {}}}},
        {"no tags at all", "odd9", "plain text only", "", 9, "", {}, {}},
        {"a tag that never closes ends the entry", "dog", "<HEB>dog,<I>(noun)<E>a canine<E", "dog", 0, "noun", {},
         {{"a canine", {}, {}}}},
    };
    for (const Case& c : cases) {
        const EntryFields fields = readEntryFields(c.key, c.content);
        EXPECT_EQ(fields.headword, c.headword) << c.name;
        EXPECT_EQ(fields.homonym, c.homonym) << c.name;
        EXPECT_EQ(fields.partOfSpeech, c.pos) << c.name;
        EXPECT_EQ(fields.tamil, c.tamil) << c.name;
        ASSERT_EQ(fields.senses.size(), c.senses.size()) << c.name;
        for (qsizetype i = 0; i < c.senses.size(); ++i) {
            EXPECT_EQ(fields.senses[i].definition, c.senses[i].definition) << c.name << " sense " << i;
            EXPECT_EQ(fields.senses[i].examples, c.senses[i].examples) << c.name << " sense " << i;
            EXPECT_EQ(fields.senses[i].synonyms, c.senses[i].synonyms) << c.name << " sense " << i;
        }
    }
}
