#pragma once

#include <QString>
#include <optional>

namespace orvo::clips {

// What the voice is asked to say for a dictionary form, or nothing when the form gets no clip.
//
// Underscores, hyphens and dashes become spaces. Letters, apostrophes and spaces are spoken as they
// stand (capitals too: the voice spells initialisms such as FBI). A token with full stops is spoken
// only when it is an initialism of one- or two-letter parts (a.m., U.S., Ph.D.) or an abbreviation the
// voice would misread or leave unexpanded and a short table gives in full (Dr. doctor, St. saint,
// Mt. mount, ...); any other token with a full stop, and every form with a digit, an accented letter
// or other punctuation, gets no clip rather than be read out wrongly or as punctuation. A few words
// the voice is known to misread are respelt.
std::optional<QString> spokenText(const QString& form);

} // namespace orvo::clips
