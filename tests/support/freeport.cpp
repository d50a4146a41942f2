/*
 * Gets a free loopback port from a throwaway listener, closes it and has the server listen there.
 * It makes up to ten attempts, since another program may take the port in between.
 */
#include "support/freeport.h"

#include <QTcpServer>

quint16 listenOnFreePort(SiteServer &server)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return 0;
        const quint16 port = probe.serverPort();
        probe.close();
        if (server.listen(port) == SiteServer::ListenResult::Listening)
            return port;
    }
    return 0;
}
