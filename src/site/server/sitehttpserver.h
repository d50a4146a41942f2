#pragma once

#include "site/server/siteanswer.h"
#include "site/server/sitefiles.h"

#include <QAbstractHttpServer>

class QHttpServerRequest;

// Answers the requests that reach Qt HTTP Server: GET and HEAD of the site's
// own files under /vb/Devuvoz/, asked for under the site's own host names
// only (a page of another site that a DNS rebinding points at the loopback
// address gets nothing).
class SiteHttpServer final : public QAbstractHttpServer
{
    Q_OBJECT

public:
    explicit SiteHttpServer(QObject *parent = nullptr);

    // The port the Host header must name.
    void setPort(quint16 port) { m_port = port; }

    // Longer paths are never a file of the site.
    static constexpr qsizetype maxPathLength = 256;

    SiteAnswer answer(const QHttpServerRequest &request) const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    bool isSiteHost(const QByteArray &host) const;
    // The file a path under /vb/Devuvoz/ names, or empty.
    QString fileOf(const QString &encodedPath) const;

    SiteFiles m_files;
    quint16 m_port = 0;
};
