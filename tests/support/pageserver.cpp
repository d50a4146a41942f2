/*
 * Serves set pages and redirects over HTTP on the loopback address to a browser under test. serve
 * buffers each connection's bytes until the blank line that ends the headers, records the
 * requested path and answers through response. response picks a redirect first, then a page, else
 * a 404. Requests for the path given to hold wait until release answers them all. Every answer
 * closes its connection, and the destructor deletes any socket still alive.
 */
#include "support/pageserver.h"

#include <QTcpSocket>

PageServer::PageServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

PageServer::~PageServer()
{
    // A connection still open must not report its end to a server that is
    // half gone.
    for (const QPointer<QTcpSocket> &socket : std::as_const(m_sockets)) {
        if (socket) {
            socket->disconnect(this);
            delete socket.data();
        }
    }
}

bool PageServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

QString PageServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

QString PageServer::address(const QString &path) const
{
    return QStringLiteral("http://") + hostAndPort() + path;
}

void PageServer::setPage(const QString &path, const QByteArray &html)
{
    m_pages.insert(path, html);
}

void PageServer::setRedirect(const QString &from, const QString &to)
{
    m_redirects.insert(from, to);
}

void PageServer::hold(const QString &path)
{
    m_held = path;
}

void PageServer::release()
{
    m_held.clear();
    // exchange leaves the waiting list empty, so release answers each held request exactly once.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto &[socket, path] : waiting) {
        // The browser may have given up on it meanwhile.
        if (socket)
            answer(socket, path);
    }
}

// The title is both the page title and its first paragraph. The marker is an image source, so
// rendering the page makes the browser request that path as well.
QByteArray PageServer::page(const QString &title, const QString &marker, const QString &extra)
{
    return QStringLiteral("<html><head><title>%1</title></head><body><p>%1</p>%3<img src=\"%2\"></body></html>")
        .arg(title, marker, extra)
        .toUtf8();
}

void PageServer::serve(QTcpSocket *socket)
{
    // Sockets already deleted are dropped first, so the list does not grow with every connection
    // served.
    m_sockets.removeIf([](const QPointer<QTcpSocket> &s) { return s.isNull(); });
    m_sockets.append(socket);
    // A closed connection loses any half-read request, and its socket is freed from the event
    // loop.
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        // Nothing is answered until the headers are complete; any request body is ignored.
        if (!buffer.contains("\r\n\r\n"))
            return;
        // "GET /path HTTP/1.1"
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        m_buffers.remove(socket);
        const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString();
        m_requests.append(path);
        // Only an exact match with the held path waits; an empty m_held holds nothing.
        if (!m_held.isEmpty() && path == m_held)
            m_waiting.append({socket, path});
        else
            answer(socket, path);
    });
}

void PageServer::answer(QTcpSocket *socket, const QString &path)
{
    socket->write(response(path));
    socket->disconnectFromHost();
}

QByteArray PageServer::response(const QString &path) const
{
    QByteArray status = "200 OK";
    QByteArray location;
    QByteArray body;
    // A redirect wins over a page set for the same path.
    if (m_redirects.contains(path)) {
        status = "302 Found";
        location = "Location: " + m_redirects.value(path).toLatin1() + "\r\n";
    } else if (m_pages.contains(path)) {
        body = m_pages.value(path);
    } else {
        status = "404 Not Found";
        body = "<html><body>Not here</body></html>";
    }
    // no-store makes the browser fetch again each time. Content-Length and Connection: close let
    // it know where the answer ends.
    return "HTTP/1.1 " + status + "\r\n" + location
         + "Content-Type: text/html; charset=utf-8\r\n"
           "Cache-Control: no-store\r\n"
           "Connection: close\r\n"
           "Content-Length: "
         + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}
