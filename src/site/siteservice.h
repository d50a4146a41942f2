#pragma once

#include "platform/plugins.h"
#include "site/siteserver.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QUrl;
class QWidget;
class QWindow;

// The riddle site as the game runs it: once the first window is on the
// screen, it loads the site plugin and serves the pages on the base
// address's port. When the port is held by another copy of the game, that
// copy's pages (the same) are used. When the pages cannot be served at all,
// it gives the browser a page of ours to show for the site's addresses in
// place of a browser error.
class SiteService : public QObject
{
    Q_OBJECT

public:
    enum class State {
        NotStarted,
        Serving,
        // The port is taken: asking whoever holds it whether it is the game.
        Asking,
        ServedByAnotherCopy,
        PortInUse,
        // No plugin, or the port could not be listened on.
        Unavailable,
    };
    Q_ENUM(State)

    using ServerFactory = std::function<SiteServer *(QObject *parent)>;

    // Without a server factory the site plugin beside the program is loaded.
    explicit SiteService(quint16 port = gamePort(), const ServerFactory &factory = {}, QObject *parent = nullptr);
    ~SiteService() override;

    // The port of the riddle site's base address.
    static quint16 gamePort();

    // Starts shortly after window has first been exposed on the screen, so
    // that start-up stays as light as a bare window's.
    void startWhenShown(QWidget *window);
    // Loads the server and listens; does nothing once started.
    void start();

    State state() const { return m_state; }
    quint16 port() const { return m_port; }
    // Why the pages cannot be served; empty when they can.
    QString errorString() const;

    // The page to show in place of url: empty unless url is an address of
    // the site and the site cannot be reached. A port found taken earlier
    // is tried again first.
    QString standInPage(const QUrl &url);

    static QString pluginFileName();
    // Loads the site plugin from the first of folders that holds a working
    // one and creates a server under parent; on failure returns nullptr and
    // sets error.
    static SiteServer *loadPluginServer(QObject *parent, QString *error,
                                        const QStringList &folders = Plugins::folders());

signals:
    void stateChanged(SiteService::State state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setState(State state);
    SiteServer::ListenResult listen();
    bool isSiteAddress(const QUrl &url) const;

    const quint16 m_port;
    ServerFactory m_factory;
    SiteServer *m_server = nullptr;
    State m_state = State::NotStarted;
    QString m_error;
    QPointer<QWindow> m_watched;
};
