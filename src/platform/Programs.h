#pragma once

#include <QString>
#include <functional>

namespace orvo::platform {

// Starts a program by command line without waiting for it. The command lines the program uses name
// the help viewer ("Winhlp32.exe " and a path): that viewer is our own help window, started as
// "<this program> help <path>" with the whole rest of the line as the one path argument — never
// through a shell, so spaces or shell characters in the path mean nothing.
// Any other command line, or a start that fails, returns false.
bool startProgram(const QString& commandLine);

// Tests and the command-line mode see started command lines here instead of starting them.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ProgramStarter setProgramStarter(ProgramStarter starter);

} // namespace orvo::platform
