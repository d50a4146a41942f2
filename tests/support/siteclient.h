#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QTcpSocket>

#include <optional>

// One answer of an HTTP server as the tests read it.
struct SiteReply
{
    int status = 0;
    // Header names in lower case.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

// A raw client connection to a server in this process: what it sends is
// sent as it is, byte for byte, and it waits on the event loop, so that the
// server keeps running meanwhile.
class SiteClient
{
public:
    explicit SiteClient(quint16 port, const QHostAddress &address = QHostAddress::LocalHost);

    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray &bytes);
    // The next answer; without a body when it answers a HEAD. Empty when
    // none comes in time or the connection ends first.
    std::optional<SiteReply> next(bool head = false, int timeout = 5000);
    // Whether the server has closed the connection, waiting up to timeout.
    bool closedByServer(int timeout = 5000);

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};
