#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Where the program's plugins (the browser engine, the riddle site's server)
// are looked for, and how they are loaded. Both loaders go through here, so
// that the search order lives in one place.
namespace Plugins {

// In order, for this running program: see InstallLayout::pluginFolders.
QStringList folders();

// The file fileName in each of folders that holds one, in the same order.
QStringList paths(const QString &fileName, const QStringList &folders = Plugins::folders());

// What is done with a loaded plugin's root object: empty when done, else
// why not (a sentence that follows the plugin's file name).
using Use = std::function<QString(QObject *root)>;

// Loads fileName from each of folders that holds it, in order, until use
// succeeds with one; beforeLoad runs first, if any file is found. Returns
// whether one was used. Otherwise error tells, a line for each file, why it
// failed, or where a kind plugin was looked for when there was none. A
// plugin stays loaded for good.
bool load(const QString &fileName, const QString &kind, const Use &use, QString *error,
          const QStringList &folders = Plugins::folders(), const std::function<void()> &beforeLoad = {});

} // namespace Plugins
