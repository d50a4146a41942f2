/*
 * Wraps each accepted connection in a GuardedSocket tied to the HTTP server, and drops connections
 * beyond maxConnections.
 */
#include "site/server/sitetcpserver.h"

#include "site/server/guardedsocket.h"

SiteTcpServer::SiteTcpServer(QObject *http, QObject *parent)
    : QTcpServer(parent)
    , m_http(http)
{
}

void SiteTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new GuardedSocket(m_http, this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // The new socket is already a child of this server, so it counts toward the limit.
    if (findChildren<GuardedSocket *>(Qt::FindDirectChildrenOnly).size() > maxConnections) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    addPendingConnection(socket);
}
