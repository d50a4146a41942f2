#pragma once

#include <QString>
#include <QStringList>

// Where the program's plugins (the browser engine, the riddle site's server)
// are looked for. Both loaders ask here, so that the search order lives in
// one place.
namespace Plugins {

// In order, for this running program: see InstallLayout::pluginFolders.
QStringList folders();

// The file fileName in each of folders that holds one, in the same order.
QStringList paths(const QString &fileName, const QStringList &folders = Plugins::folders());

} // namespace Plugins
