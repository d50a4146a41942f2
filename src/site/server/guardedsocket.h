#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// A client's connection to the riddle site, which looks at every request's
// head before Qt HTTP Server reads it. Qt HTTP Server 6.4 keeps all of a
// request until it is complete, bounds neither its head nor its body,
// reserves memory for as large a body as the request claims, and leaves a
// connection open and unanswered when it cannot parse a request. So this
// socket refuses, itself, the heads over maxHeadSize (414 or 431), declared
// bodies over maxBodySize (413) or of no declared length (411), and heads
// that are not well formed (400); answers 400 when Qt HTTP Server gives up
// on a request anyway; and closes connections that stay idle.
class GuardedSocket final : public QTcpSocket
{
    Q_OBJECT

public:
    static constexpr qsizetype maxHeadSize = 8 * 1024;
    static constexpr qint64 maxBodySize = 8 * 1024;
    static constexpr int idleTimeout = 30000;

    // http is the Qt HTTP Server that reads the socket after this one.
    GuardedSocket(QObject *http, QObject *parent);

private:
    void inspect();
    void checkStillServed();
    // The status a complete head is refused with, or 0; sets the length of
    // the body that follows it.
    static int verdictOn(const QByteArray &head, qint64 *bodyLength);
    void refuse(int status);

    QPointer<QObject> m_http;
    // The head of the current request, as far as it has come.
    QByteArray m_head;
    // What is still to come of the current request's body.
    qint64 m_bodyLeft = 0;
    bool m_refused = false;
    bool m_checkQueued = false;
    QTimer m_idle;
};
