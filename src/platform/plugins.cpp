/*
 * Finds plugin files in the program's plugin folders and loads them one after another. It hands
 * each root object to the caller's use until one is accepted, and otherwise collects a reason for
 * each failure.
 */
#include "platform/plugins.h"

#include "platform/installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace Plugins {

QStringList folders()
{
    return InstallLayout::pluginFolders(QCoreApplication::applicationDirPath());
}

QStringList paths(const QString &fileName, const QStringList &folders)
{
    QStringList found;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            found.append(path);
    }
    return found;
}

bool load(const QString &fileName, const QString &kind, const Use &use, QString *error, const QStringList &folders,
          const std::function<void()> &beforeLoad)
{
    const QStringList found = paths(fileName, folders);
    // beforeLoad runs once, and only when some file exists; it does not run for a plugin that is
    // absent.
    if (!found.isEmpty() && beforeLoad)
        beforeLoad();
    QStringList reasons;
    for (const QString &path : found) {
        QPluginLoader loader(path);
        QObject *root = loader.instance();
        const QString why = root ? use(root)
                                 : QCoreApplication::translate("Plugins", "could not be loaded: %1").arg(loader.errorString());
        // For example, with the file in two folders, use may reject the first and accept the
        // second. The result is then true, and any earlier error text is cleared.
        if (why.isEmpty()) {
            if (error)
                error->clear();
            return true;
        }
        reasons.append(path + QLatin1Char(' ') + why);
    }
    // The reasons are empty only when no file was found; the message then lists every folder that
    // was searched.
    if (reasons.isEmpty()) {
        QStringList shown;
        for (const QString &folder : folders)
            shown.append(QDir::toNativeSeparators(folder));
        reasons.append(QCoreApplication::translate("Plugins", "the %1 plugin %2 was not found (looked in: %3).")
                           .arg(kind, fileName, shown.join(QStringLiteral(", "))));
    }
    if (error)
        *error = reasons.join(QLatin1Char('\n'));
    return false;
}

} // namespace Plugins
