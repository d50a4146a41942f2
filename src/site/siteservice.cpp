/*
 * Runs the riddle site's server for the game. startWhenShown waits for the window's first expose,
 * then a short timer calls start, which makes the server from the factory or the plugin and
 * listens on m_port. A taken port moves the state to Asking, and the holder's answer through
 * portHolderKnown settles it as ServedByAnotherCopy or PortInUse. standInPage serves the browser:
 * for site addresses it starts the service if needed, retries a held port, and builds an error
 * page only in PortInUse and Unavailable. Every state change goes through setState.
 */
#include "site/siteservice.h"

#include "results/showresult.h"
#include "site/siteserver.h"

#include <QEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace {

// How long after the first window is exposed the server starts: once its
// first frame is on the screen and start-up has settled, long before a
// player can reach for a riddle page.
constexpr int startDelay = 250;

// The page shown for the site's addresses when they cannot be served: all
// in one piece, as nothing can be fetched for it.
QString unavailablePage(const QString &reason, const QString &hint)
{
    const QString title = SiteService::tr("Riddle pages unavailable");
    // The reason is escaped because it can come from the server's errorString and may hold < or &.
    const QString text = SiteService::tr("The riddle pages could not be served: %1").arg(reason.toHtmlEscaped());
    // One arg call fills %1 twice, in the title element and the heading. An empty hint drops its
    // paragraph, so PortInUse gets two paragraphs and Unavailable gets one.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                          "<style>body { font: 16px/1.5 sans-serif; margin: 2em; color: #2b2118; "
                          "background: #f4ecd8; } h1 { font-size: 1.4em; }</style>\n</head>\n<body>\n"
                          "<h1>%1</h1>\n<p>%2</p>\n%3</body>\n</html>\n")
        .arg(title, text, hint.isEmpty() ? QString() : QStringLiteral("<p>%1</p>\n").arg(hint.toHtmlEscaped()));
}

} // namespace

SiteService::SiteService(quint16 port, const ServerFactory &factory, QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_factory(factory)
{
}

SiteService::~SiteService()
{
    // m_watched is a QPointer, so it is null once the window has gone or after the expose has been
    // handled.
    if (m_watched)
        m_watched->removeEventFilter(this);
}

quint16 SiteService::gamePort()
{
    return quint16(QUrl(RiddleSite::baseAddress).port());
}

void SiteService::startWhenShown(QWidget *window)
{
    // The native window exists from here on, shown or not.
    window->winId();
    QWindow *handle = window->windowHandle();
    // If there is no handle, or the window is already on screen, no expose will come, so the
    // delayed start is scheduled at once.
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(startDelay, this, &SiteService::start);
        return;
    }
    m_watched = handle;
    handle->installEventFilter(this);
}

bool SiteService::eventFilter(QObject *watched, QEvent *event)
{
    // Only an expose that leaves the window exposed counts. The filter is removed at once, so
    // start is scheduled a single time.
    if (watched == m_watched && event->type() == QEvent::Expose && m_watched->isExposed()) {
        m_watched->removeEventFilter(this);
        m_watched = nullptr;
        QTimer::singleShot(startDelay, this, &SiteService::start);
    }
    // The event is passed on and never swallowed.
    return QObject::eventFilter(watched, event);
}

void SiteService::start()
{
    // Both the timer and standInPage can reach here, so start runs once.
    if (m_state != State::NotStarted)
        return;
    // A factory given to the constructor takes priority. Plugin loading may leave its own reason
    // in m_error.
    m_server = m_factory ? m_factory(this) : loadPluginServer(this, &m_error);
    if (!m_server) {
        if (m_error.isEmpty())
            m_error = tr("the site's server could not be created");
        setState(State::Unavailable);
        return;
    }
    connect(m_server, &SiteServer::portHolderKnown, this, [this](bool servesThisGame) {
        // Only an answer that arrives while Asking counts. A late or repeated answer after the
        // state has settled is ignored.
        if (m_state == State::Asking)
            setState(servesThisGame ? State::ServedByAnotherCopy : State::PortInUse);
    });
    if (listen() == SiteServer::ListenResult::PortInUse) {
        setState(State::Asking);
        m_server->askPortHolder(m_port);
    }
}

SiteServer::ListenResult SiteService::listen()
{
    const SiteServer::ListenResult result = m_server->listen(m_port);
    switch (result) {
    case SiteServer::ListenResult::Listening:
        m_error.clear();
        setState(State::Serving);
        break;
    // The state is left unchanged here. start sets Asking, and a retry from standInPage keeps
    // PortInUse or ServedByAnotherCopy.
    case SiteServer::ListenResult::PortInUse:
        // Whose it is, the state says.
        m_error = tr("port %1 is in use by another program").arg(m_port);
        break;
    // Failure is final, because neither start nor standInPage tries again from Unavailable.
    case SiteServer::ListenResult::Failed:
        m_error = m_server->errorString();
        setState(State::Unavailable);
        break;
    }
    return result;
}

QString SiteService::errorString() const
{
    // m_error also holds text in Asking and ServedByAnotherCopy, but in those states the pages are
    // not known to be unreachable.
    return m_state == State::PortInUse || m_state == State::Unavailable ? m_error : QString();
}

QString SiteService::standInPage(const QUrl &url)
{
    if (!isSiteAddress(url))
        return {};
    if (m_state == State::NotStarted)
        start();
    // The holder of the port may have gone since.
    if (m_server && (m_state == State::PortInUse || m_state == State::ServedByAnotherCopy))
        listen();
    if (m_state == State::PortInUse)
        return unavailablePage(m_error, tr("Close the program that holds port %1, then press reload.").arg(m_port));
    if (m_state == State::Unavailable)
        return unavailablePage(m_error, {});
    return {};
}

void SiteService::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

bool SiteService::isSiteAddress(const QUrl &url) const
{
    // An address without a port counts as port 80.
    if (url.scheme() != QLatin1String("http") || url.port(80) != m_port)
        return false;
    // The host is lowercased before comparing. QUrl gives an IPv6 host without brackets, so ::1 is
    // listed bare.
    static const QStringList hosts{QStringLiteral("devuvoz.localhost"), QStringLiteral("localhost"),
                                   QStringLiteral("127.0.0.1"), QStringLiteral("::1")};
    return hosts.contains(url.host().toLower());
}

QString SiteService::pluginFileName()
{
    return QStringLiteral("libdevuvoz_site.so");
}

SiteServer *SiteService::loadPluginServer(QObject *parent, QString *error, const QStringList &folders)
{
    SiteServer *server = nullptr;
    // server is captured by reference so that it stays set after load returns. The returned string
    // is empty on success and holds the reason otherwise.
    const auto create = [&server, parent](QObject *root) {
        auto *factory = qobject_cast<SiteServerFactory *>(root);
        if (!factory)
            return tr("is not a site plugin of this program.");
        server = factory->create(parent);
        return server ? QString() : tr("could not create the site's server.");
    };
    Plugins::load(pluginFileName(), QStringLiteral("site"), create, error, folders);
    return server;
}
