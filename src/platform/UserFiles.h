#pragma once

#include "platform/InstallHome.h"

#include <QString>

namespace orvo::platform {

// Where the program writes. A home the user owns (a source checkout, or one named by --home that they
// may write) keeps every file the program writes in its own folder, as it always did. An installed home,
// or one the user cannot write, is only read: the histories, the settings and any other file the program
// writes go to the user's data folder instead.

// The user's data folder: $XDG_DATA_HOME/orvo-dictionary, by default ~/.local/share/orvo-dictionary.
QString userDataFolder();

// Whether the home's files are only read: it is installed, or its program folder is not writable.
bool homeIsShared(const InstallHome& home = InstallHome::current());

// The folder the program writes its own files into: the program folder of a home the user owns, else
// the user data folder.
QString writableFolder();

// A file in that folder, named by a Windows-style tail such as "\EnglishList" or "\Wave.mp3", to be
// written: the user data folder is made here when it is missing (a failure shows when the file is
// written). Reading alone goes through writableFolder, which makes nothing.
QString writableFilePath(const QString& windowsTail);

} // namespace orvo::platform
