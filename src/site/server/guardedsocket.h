#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// A client's connection to the riddle site, which looks at every request's
// head before Qt HTTP Server reads it. Qt HTTP Server 6.4 keeps all of a
// request in memory until it is complete and bounds neither its head nor its
// body: a head that never ends grows without limit (50 MiB sent took 100 MiB
// of the game's memory). So this socket refuses, itself, heads over
// maxHeadSize (414 or 431), declared bodies over maxBodySize (413) or of no
// declared length (411), and heads that are not well formed (400); Qt HTTP
// Server never reads those. It also closes connections that stay idle.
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
    QTimer m_idle;
};
