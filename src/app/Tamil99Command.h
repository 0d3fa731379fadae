#pragma once

#include <QStringList>

namespace orvo::app {

// `tamil99 [--codes] KEYS`: types KEYS into an empty Tamil box through the Tamil keyboard and prints the
// box's text on standard output as Unicode Tamil, or with --codes as its glyph codes in decimal
// separated by spaces. args are the arguments after the command's name. Returns 0, or 2 after a usage
// message on standard error.
int runTamil99Command(const QStringList& args);

} // namespace orvo::app
