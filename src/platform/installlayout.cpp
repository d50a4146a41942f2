/*
 * Works out from the executable's folder whether the game is installed, by looking for a marker
 * file in its private folder. From that it also decides where the plugins and the answer files
 * are.
 */
#include "platform/installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef DEVUVOZ_PRIVATE_DIR_FROM_PROGRAM
#define DEVUVOZ_PRIVATE_DIR_FROM_PROGRAM "../lib/devuvoz"
#endif

namespace InstallLayout {

QString privateFolder(const QString &programFolder)
{
    // For example, a program in /usr/games gives /usr/lib/devuvoz, with cleanPath removing the
    // "..". The marker is then /usr/lib/devuvoz/installed.
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(DEVUVOZ_PRIVATE_DIR_FROM_PROGRAM)));
}

QString markerPath(const QString &programFolder)
{
    return QDir(privateFolder(programFolder)).filePath(QStringLiteral("installed"));
}

bool isInstalled(const QString &programFolder)
{
    // Only a regular file counts as the marker; a folder of that name does not.
    return QFileInfo(markerPath(programFolder)).isFile();
}

QStringList pluginFolders(const QString &programFolder)
{
    if (isInstalled(programFolder))
        return {privateFolder(programFolder)};
    QStringList folders{programFolder};
#ifdef DEVUVOZ_PLUGIN_BUILD_DIR
    const QString buildFolder = QStringLiteral(DEVUVOZ_PLUGIN_BUILD_DIR);
    // QDir comparison keeps the program's own folder from being listed twice.
    if (!buildFolder.isEmpty() && QDir(buildFolder) != QDir(programFolder))
        folders.append(buildFolder);
#endif
    return folders;
}

QString answersFolder(const QString &programFolder, const QString &playerDataFolder)
{
    return isInstalled(programFolder) ? playerDataFolder : programFolder;
}

QString answersFolder()
{
    return answersFolder(QCoreApplication::applicationDirPath(),
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace InstallLayout
