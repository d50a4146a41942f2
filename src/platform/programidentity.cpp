#include "platform/programidentity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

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
    // Read as PNG outright, with Qt's own reader: left to guess, the reader
    // loads every image-format plugin to ask it, libraries that start-up
    // does not otherwise need. The title bar and task switcher take these
    // sizes; larger ones come from the desktop's icon theme, which the
    // menus and docks use.
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/%1x%1/devuvoz.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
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
