/*
 * Reads HTTP replies off a raw socket by polling through QTest::qWaitFor, which keeps the event
 * loop and so an in-process server running. Bytes accumulate in m_received across calls, and
 * next() cuts one complete reply off its front, so back-to-back replies come out one per call.
 */
#include "support/siteclient.h"

#include <QTest>

SiteClient::SiteClient(quint16 port, const QHostAddress &address)
{
    m_socket.connectToHost(address, port);
    (void)QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 5000);
}

void SiteClient::send(const QByteArray &bytes)
{
    m_socket.write(bytes);
    (void)QTest::qWaitFor([this] { return m_socket.bytesToWrite() == 0 || !isConnected(); }, 5000);
}

std::optional<SiteReply> SiteClient::next(bool head, int timeout)
{
    std::optional<SiteReply> reply;
    (void)QTest::qWaitFor(
        [&] {
            m_received += m_socket.readAll();
            // A reply is complete only once the blank line after the headers and then
            // content-length body bytes have arrived; until then the wait ends early only if the
            // socket has closed.
            const qsizetype end = m_received.indexOf("\r\n\r\n");
            if (end < 0)
                return m_socket.state() == QAbstractSocket::UnconnectedState;
            SiteReply parsed;
            const QList<QByteArray> lines = m_received.left(end).split('\n');
            // The status is the second space-separated word of the first line, e.g. 200 from
            // "HTTP/1.1 200 OK".
            parsed.status = lines.constFirst().split(' ').value(1).toInt();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const qsizetype colon = line.indexOf(':');
                parsed.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
            }
            const qsizetype length = head ? 0 : parsed.headers.value("content-length").toLongLong();
            // E.g. headers ending at offset 40 with content-length 5 need 40 + 4 + 5 = 49 bytes in
            // hand.
            if (m_received.size() < end + 4 + length)
                return m_socket.state() == QAbstractSocket::UnconnectedState;
            parsed.body = m_received.mid(end + 4, length);
            m_received.remove(0, end + 4 + length);
            reply = parsed;
            return true;
        },
        timeout);
    return reply;
}

bool SiteClient::closedByServer(int timeout)
{
    return QTest::qWaitFor(
        [this] {
            m_received += m_socket.readAll();
            return m_socket.state() == QAbstractSocket::UnconnectedState;
        },
        timeout);
}
