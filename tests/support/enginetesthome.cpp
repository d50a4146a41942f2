/*
 * Points the three XDG variables at subfolders of a temporary folder, so the browser engine's
 * data, cache and settings stay in it.
 */
#include "support/enginetesthome.h"

#include <QDir>

EngineTestHome::EngineTestHome()
{
    if (!m_home.isValid())
        return;
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
        const QString folder = m_home.filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        qputenv(variable, folder.toLocal8Bit());
    }
}
