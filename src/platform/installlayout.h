#pragma once

#include <QString>
#include <QStringList>

// Where an installed game keeps its private files, and where the answer
// files go. Installed, the program sits in <prefix>/games and its own
// libraries, plugins and an install marker in a private folder beside it
// (<prefix>/lib/devuvoz); only the install rules write that marker. Run from
// its build or from any folder the player unpacked, the program keeps the
// answers beside itself, as it always has.
namespace InstallLayout {

// The private folder of an installed program in programFolder.
QString privateFolder(const QString &programFolder);
// The file whose presence says that the program in programFolder is installed.
QString markerPath(const QString &programFolder);
bool isInstalled(const QString &programFolder);

// Where the program in programFolder looks for its plugins, in order.
// Installed: its private folder only, never a build that happens to be on
// the machine. Otherwise: its own folder, then the folder where the build
// that made it put them.
QStringList pluginFolders(const QString &programFolder);

// The folder of the answer files: playerDataFolder when the program in
// programFolder is installed, programFolder itself otherwise. Whether a
// folder can be written to plays no part: a read-only portable folder must
// still say plainly that it cannot save.
QString answersFolder(const QString &programFolder, const QString &playerDataFolder);

// answersFolder() for this running program and this player.
QString answersFolder();

} // namespace InstallLayout
