/*
 * Looks for the module in the folders in order and stops at the first file there: if that one
 * fails to load or has no entry function, the reason is returned and no later folder is tried.
 */
#include "remoteui/RemoteModule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace sorvan::remote {

QStringList RemoteModuleFolders(const QString& executableFolder) {
    const QDir bin(executableFolder);
    return {bin.absolutePath(), QDir::cleanPath(bin.absoluteFilePath(QStringLiteral(SORVAN_REMOTE_MODULE_DIR)))};
}

RemoteSessionSource LoadRemoteModule(const QStringList& folders) {
    using Problem = RemoteSessionSource::Problem;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QLatin1String(RemoteModuleFileName));
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary library(path);
        // Every symbol bound now: a module that does not fit the system's libraries fails here, not later.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load())
            return {nullptr, Problem::NotLoaded, path, library.errorString()};
        auto* start = reinterpret_cast<RemoteSessionStart*>(library.resolve(RemoteModuleEntry));
        if (!start)
            return {nullptr, Problem::NotThisVersion, path, {}};
        // The QLibrary object ends here, but its destructor does not unload the file, so the start
        // function stays valid.
        return {start, Problem::None, path, {}};
    }
    return {nullptr, Problem::NotFound, folders.join(QStringLiteral(", ")), {}};
}

} // namespace sorvan::remote
