#include "clips/ClipWords.h"

#include <gtest/gtest.h>

using namespace orvo::clips;

namespace {

// "text: key key" for each clip, in the chooser's order.
QStringList described(const QList<ClipRequest>& clips)
{
    QStringList out;
    for (const ClipRequest& c : clips)
        out << c.text + ": " + c.keys.join(' ');
    return out;
}

DictionaryWords smallDictionary()
{
    DictionaryWords words;
    words.headwords = {
        {"bank", {"bank"}},
        {"ill", {"ill"}},
        {"add", {"ADD", "add"}},       // an initialism and the verb share a key
        {"ufo", {"UFO"}},
        {"icecream", {"ice cream"}},
        {"dr.", {"Dr."}},
        {"doctor", {"doctor"}},
        {"zebra", {"zebra"}},          // not frequent
        {"24/7", {"24/7"}},
        {"grace", {"grace"}},
    };
    words.forms = {"banks", "were", "ran"};
    return words;
}

} // namespace

TEST(ChooseClips, FrequentHeadwordsAndFormsAndEveryEverydayEntry)
{
    const QStringList frequent = {"the", "were", "bank", "add", "ill", "ran", "Grace", "Joe", "24/7", "banks"};
    const QStringList everyday = {"I'll", "we're", "as long as", "the"};
    EXPECT_EQ(described(chooseClips(smallDictionary(), frequent, everyday, ClipSet::Frequent)),
              (QStringList{
                  "add: add",               // the frequent spelling, not the initialism
                  "as long as: aslongas",   // everyday entries need not be frequent or single words
                  "bank: bank",
                  "banks: banks",           // a derived form
                  "grace: grace",           // the dictionary's spelling, not the list's capital
                  "ill: ill",               // spelt as its key: wins over I'll
                  "ran: ran",
                  "the: the",               // everyday, though no headword here
                  "were: were",             // wins over we're
              }));
}

TEST(ChooseClips, AllAddsEveryHeadwordAndClickKeysWithoutTheFullStop)
{
    EXPECT_EQ(described(chooseClips(smallDictionary(), {}, {}, ClipSet::All)),
              (QStringList{
                  "add: add",               // lower case preferred among a key's spellings
                  "bank: bank",
                  "doctor: doctor dr dr.",  // Dr. says doctor; a click on Dr. picks Dr
                  "grace: grace",
                  "ice cream: icecream",
                  "ill: ill",
                  "U.F.O.: ufo",
                  "zebra: zebra",           // 24/7 has no clip
              }));
}
