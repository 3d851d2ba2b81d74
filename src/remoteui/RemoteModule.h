// Finding and loading the module that holds the remote's server side and its dialogs (RemoteSession.h).
// It lies beside the executable in a build tree, and in the program's own folder under the library
// folder when installed (../lib/<multiarch>/sorvan from the bin folder). Once loaded it stays loaded:
// Qt keeps pointers into a library that made objects, so unloading it is never safe.
#pragma once

#include "remoteui/RemoteSession.h"

#include <QString>
#include <QStringList>

namespace sorvan::remote {

// The module's file name, the same in a build tree and installed.
inline constexpr char RemoteModuleFileName[] = "sorvan-remote.so";

// Where the module is looked for, in order, for the executable in executableFolder.
QStringList RemoteModuleFolders(const QString& executableFolder);

// A loaded module's start function, or why there is none.
struct RemoteSessionSource {
    enum class Problem { None, NotFound, NotLoaded, NotThisVersion };
    RemoteSessionStart* start = nullptr;
    Problem problem = Problem::None;
    QString file;   // the module found, or the folders looked in (NotFound)
    QString detail; // the loader's own words (NotLoaded)
};

// The first module found in folders, loaded.
RemoteSessionSource LoadRemoteModule(const QStringList& folders);

} // namespace sorvan::remote
