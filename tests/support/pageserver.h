#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>

#include <utility>

class QTcpSocket;

// A tiny HTTP server on 127.0.0.1 for the tests that drive the real browser
// engine: it serves fixed pages and redirects, answers anything else with
// 404, and records every path asked for. Pages are sent "no-store", so going
// back or reloading asks for them again.
class PageServer : public QObject
{
    Q_OBJECT

public:
    explicit PageServer(QObject *parent = nullptr);
    ~PageServer() override;

    bool listen();
    // "127.0.0.1:port", without scheme.
    QString hostAndPort() const;
    // "http://127.0.0.1:port" followed by path.
    QString address(const QString &path) const;

    void setPage(const QString &path, const QByteArray &html);
    // Requests for from are sent on to to ("302 Found").
    void setRedirect(const QString &from, const QString &to);
    // Requests for path get no answer until release().
    void hold(const QString &path);
    void release();

    int requestCount(const QString &path) const { return int(m_requests.count(path)); }
    QStringList requests() const { return m_requests; }

    // A small page titled title that, once parsed, asks for the picture
    // marker, so that a test can tell when the engine has really shown it.
    static QByteArray page(const QString &title, const QString &marker, const QString &extra = {});

private:
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QString &path);
    QByteArray response(const QString &path) const;

    QTcpServer m_server;
    QHash<QString, QByteArray> m_pages;
    QHash<QString, QString> m_redirects;
    QList<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QString m_held;
    QList<std::pair<QPointer<QTcpSocket>, QString>> m_waiting;
    QStringList m_requests;
};
