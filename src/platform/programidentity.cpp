#include "platform/programidentity.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifndef DEVUVOZ_APP_ID
#define DEVUVOZ_APP_ID "org.zodazerurev.Devuvoz"
#endif
#ifndef DEVUVOZ_VERSION
#define DEVUVOZ_VERSION "0"
#endif

namespace ProgramIdentity {

QString appId()
{
    return QStringLiteral(DEVUVOZ_APP_ID);
}

QIcon icon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/devuvoz.png").arg(size), QSize(size, size));
    return icon;
}

void apply()
{
    // The organisation and application names make the player's data folder
    // ~/.local/share/Zodazerurev/Devuvoz; the application name is also the
    // class part of the windows' WM_CLASS, which the desktop entry's
    // StartupWMClass names.
    QCoreApplication::setOrganizationName(QStringLiteral("Zodazerurev"));
    QCoreApplication::setApplicationName(QStringLiteral("Devuvoz"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DEVUVOZ_VERSION));
    // On Wayland this is the windows' app_id.
    QGuiApplication::setDesktopFileName(appId());
}

} // namespace ProgramIdentity
