#include "clips/ClipText.h"
#include "platform/Ansi.h"

#include <gtest/gtest.h>

using orvo::clips::spokenText;

TEST(SpokenText, SaysWordsAsAListenerExpectsOrNotAtAll)
{
    const struct {
        QString form;
        const char* spoken; // nullptr: no clip
    } cases[] = {
        {"bank", "bank"},
        {"ice_cream", "ice cream"},         // never "underscore"
        {"ice-cream", "ice cream"},
        {"top" + orvo::platform::ansiString({0x97}) + "notch", "top notch"},
        {"  as  long as ", "as long as"},
        {"don't", "don't"},
        {"o'clock", "o'clock"},
        {"FBI", "FBI"},                     // capitals kept: the voice spells initialisms
        {"UFO", "U.F.O."},                  // respelt: the voice says it as one word
        {"a.m.", "a.m."},                   // initialisms with full stops: letters, not punctuation
        {"U.S.", "U.S."},
        {"Ph.D.", "Ph.D."},
        {"Dr.", "doctor"},                  // the voice would say "drive"
        {"St. Louis", "saint Louis"},       // ... and "street"
        {"Mt. Everest", "mount Everest"},
        {"Martin Luther King Jr.", "Martin Luther King junior"},
        {"etc.", "et cetera"},
        {"nol.pros.", nullptr},             // an abbreviation we cannot vouch for
        {"www.example", nullptr},           // a full stop inside a word would be read out
        {"24/7", nullptr},                  // numbers
        {".22 caliber", nullptr},
        {"Sept. 11", nullptr},
        {orvo::platform::ansiString({'r', 0xE9, 's', 'u', 'm', 0xE9}), nullptr}, // accents
        {"AT&T", nullptr},
        {"'", nullptr},
        {"", nullptr},
        {"___", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<QString> said = spokenText(c.form);
        if (c.spoken) {
            ASSERT_TRUE(said.has_value()) << c.form.toStdString();
            EXPECT_EQ(*said, QString::fromLatin1(c.spoken)) << c.form.toStdString();
        } else {
            EXPECT_FALSE(said.has_value()) << c.form.toStdString() << " -> " << said.value_or("").toStdString();
        }
    }
}
