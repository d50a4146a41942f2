#pragma once

#include "site/siteserver.h"

#include <QHostAddress>

class QNetworkAccessManager;
class SiteHttpServer;

// The riddle site over Qt HTTP Server, on the GUI thread's event loop.
class HttpSiteServer final : public SiteServer
{
    Q_OBJECT

public:
    explicit HttpSiteServer(QObject *parent = nullptr);

    ListenResult listen(quint16 port) override;
    bool isListening() const override;
    QString errorString() const override { return m_error; }
    void askPortHolder(quint16 port) override;

private:
    SiteHttpServer *m_http = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QString m_error;
    // The loopback address whose port was found taken.
    QHostAddress m_taken{QHostAddress::LocalHost};
};
