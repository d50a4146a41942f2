#include "platform/plugins.h"

#include "platform/installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

} // namespace Plugins
