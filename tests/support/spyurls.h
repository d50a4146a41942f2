#pragma once

#include <QSignalSpy>
#include <QStringList>

// The addresses a spy on NavigateComplete2 has seen, in order.
inline QStringList completedUrls(const QSignalSpy &spy)
{
    QStringList urls;
    for (const QList<QVariant> &arguments : spy)
        urls.append(arguments.at(0).toString());
    return urls;
}
