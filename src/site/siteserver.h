#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

// The riddle site's web server. The real one (Qt HTTP Server) lives in a
// plugin of its own, so that nothing of Qt Network is loaded before the
// first window is on the screen; tests may use it directly.
class SiteServer : public QObject
{
    Q_OBJECT

public:
    enum class ListenResult {
        Listening,
        // Another program (or another copy of the game) holds the port.
        PortInUse,
        // Any other reason; errorString() says which.
        Failed,
    };
    Q_ENUM(ListenResult)

    using QObject::QObject;

    // Listens on the loopback addresses (127.0.0.1 and ::1) at port. Does
    // nothing but answer Listening while it already listens.
    virtual ListenResult listen(quint16 port) = 0;
    virtual bool isListening() const = 0;
    // Why the last listen failed.
    virtual QString errorString() const = 0;

    // Asks whoever holds port on the loopback address for the site's first
    // page; answers later with portHolderKnown, true when the answer comes
    // from a server of this game.
    virtual void askPortHolder(quint16 port) = 0;

signals:
    void portHolderKnown(bool servesThisGame);
};

// What the site plugin exports.
class SiteServerFactory
{
public:
    virtual ~SiteServerFactory() = default;
    virtual SiteServer *create(QObject *parent) = 0;
};

#define SiteServerFactory_iid "org.zodazerurev.Devuvoz.SiteServerFactory/1.0"
Q_DECLARE_INTERFACE(SiteServerFactory, SiteServerFactory_iid)
