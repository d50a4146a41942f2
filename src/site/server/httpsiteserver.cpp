/*
 * Serves the riddle site on the loopback addresses through one SiteHttpServer, shared by a
 * SiteTcpServer for each address, and asks whatever holds a taken port whether it is another copy
 * of the game. listen binds the servers only after both addresses have been tried, so a failure
 * leaves none listening. askPortHolder asks the address that listen recorded as taken.
 */
#include "site/server/httpsiteserver.h"

#include "site/server/siteanswer.h"
#include "site/server/sitehttpserver.h"
#include "site/server/sitetcpserver.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// A copy of the game answers at once; anything slower is not one.
constexpr int askTimeout = 3000;

} // namespace

HttpSiteServer::HttpSiteServer(QObject *parent)
    : SiteServer(parent)
    , m_http(new SiteHttpServer(this))
{
}

SiteServer::ListenResult HttpSiteServer::listen(quint16 port)
{
    if (isListening())
        return ListenResult::Listening;
    m_http->setPort(port);
    QList<SiteTcpServer *> listening;
    ListenResult result = ListenResult::Listening;
    for (const QHostAddress &address : {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)}) {
        auto *server = new SiteTcpServer(m_http, this);
        if (server->listen(address, port)) {
            listening.append(server);
            continue;
        }
        const bool ipv6 = address.protocol() == QAbstractSocket::IPv6Protocol;
        if (server->serverError() == QAbstractSocket::AddressInUseError) {
            result = ListenResult::PortInUse;
            m_taken = address;
            m_error = tr("port %1 is in use by another program").arg(port);
        } else if (!ipv6) {
            // A machine without IPv6 is served on 127.0.0.1 alone.
            result = ListenResult::Failed;
            m_error = server->errorString();
        }
        delete server;
        if (result != ListenResult::Listening)
            break;
    }
    if (result != ListenResult::Listening) {
        qDeleteAll(listening);
        return result;
    }
    m_error.clear();
    for (SiteTcpServer *server : listening)
        m_http->bind(server);
    return ListenResult::Listening;
}

bool HttpSiteServer::isListening() const
{
    // Servers are bound only when listen succeeds, so a failed listen leaves this false and a
    // later call tries again.
    return !m_http->servers().isEmpty();
}

void HttpSiteServer::askPortHolder(quint16 port)
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setProxy(QNetworkProxy::NoProxy);
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_taken.toString());
    url.setPort(port);
    url.setPath(QStringLiteral("/vb/Devuvoz/"));
    QNetworkRequest request(url);
    request.setTransferTimeout(askTimeout);
    QNetworkReply *reply = m_network->head(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QByteArray server = reply->rawHeader(QByteArrayLiteral("Server"));
        // A reply whose Server header begins with the product name and a slash is a copy of the
        // game. A timeout or a refused connection has no such header and so gives false.
        emit portHolderKnown(server.startsWith(SiteAnswer::product + QByteArrayLiteral("/")));
    });
}
