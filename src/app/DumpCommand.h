#pragma once

#include <QStringList>

namespace orvo::app {

// `orvo-dictionary dump [--json]`: writes every entry of the dictionary, in dictionary order, to
// standard output as it reads it: tab-separated columns under a header line (EntryExport.h), or with
// --json one JSON object a line. The dictionary is opened read-only; no window is made. Returns 0, or 2
// on a usage or dictionary error (with a message on standard error).
int runDumpCommand(const QStringList& arguments);

} // namespace orvo::app
