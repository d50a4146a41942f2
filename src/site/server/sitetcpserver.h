#pragma once

#include <QTcpServer>

// The listening socket of the riddle site: hands each connection to Qt HTTP
// Server as a GuardedSocket, and turns away connections beyond a bound.
class SiteTcpServer final : public QTcpServer
{
    Q_OBJECT

public:
    static constexpr int maxConnections = 64;

    // http is the Qt HTTP Server this one is bound to.
    explicit SiteTcpServer(QObject *http, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QObject *m_http;
};
