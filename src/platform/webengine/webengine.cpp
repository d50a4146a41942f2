#include "platform/webengine/webengine.h"

#include "platform/accessibilitywatch.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

#include <cstdio>
#include <utility>

#include <unistd.h>

namespace {

// Chromium reads its settings from the environment once, when the first
// profile starts it; this runs before that.
void prepareChromium()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;

    // Chromium will not run as root with its sandbox on; everyone else keeps it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("devuvoz: running as root, so the web browser runs without Chromium's sandbox\n", stderr);
    }
    // The game only opens the pages it is asked to: no update checks,
    // prefetching or reporting behind the player's back.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                "--disable-background-networking --disable-component-update "
                "--disable-domain-reliability --no-pings");
    }
    // Qt WebEngine 6.4 hands the pages to assistive technology only when
    // Chromium is told at start; without this the pane is an empty, nameless
    // document to a screen reader. Added to the player's own flags.
    if (AccessibilityWatch::isActive()) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").trimmed();
        if (!flags.split(' ').contains("--force-renderer-accessibility"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --force-renderer-accessibility").trimmed());
    }
    // A screen reader that starts after the engine: on Linux, Qt WebEngine
    // 6.4 follows QAccessible's later activation (and builds the page's tree
    // then, for the page already shown) only with this variable set, since
    // the flag above can no longer reach a running Chromium.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"))
        qputenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");
}

} // namespace

WebEngine::WebEngine(QWidget *parent)
    : BrowserEngine(parent)
{
    prepareChromium();
    // A profile without a storage name is off the record.
    m_profile = new QWebEngineProfile(this);
    m_view = new QWebEngineView(m_profile, parent);
    reportTopLevelNavigations();
    connect(m_view->page(), &QWebEnginePage::renderProcessTerminated, this, [this] { emit pageProcessEnded(); });
}

void WebEngine::reportTopLevelNavigations()
{
    // Every top-level navigation that reaches a page is reported once, the
    // same address again included. A new address is reported as the page
    // commits to it. The page's own address opened again (reloaded, or
    // opened while it is still loading) changes no address and may start no
    // load of its own, so it is reported when the load ends; a load that
    // was stopped reached nothing. Frames never report: the page's address
    // and loads are its main frame's.
    QWebEnginePage *page = m_view->page();
    connect(page, &QWebEnginePage::navigationRequested, this, [this](const QWebEngineNavigationRequest &request) {
        if (request.isMainFrame())
            m_sameAddressRequested = m_view && request.url() == m_view->url();
    });
    connect(page, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
        m_sameAddressRequested = false;
        emit topLevelUrlChanged(url);
    });
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
        const bool reached = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus
            || info.status() == QWebEngineLoadingInfo::LoadFailedStatus;
        if (reached && std::exchange(m_sameAddressRequested, false) && m_view)
            emit topLevelUrlChanged(m_view->url());
    });
}

WebEngine::~WebEngine()
{
    // The page must go before the profile it runs in.
    delete m_view;
}

QWidget *WebEngine::view() const
{
    return m_view;
}

void WebEngine::navigate(const QUrl &url)
{
    if (m_view && url.isValid() && !url.isEmpty())
        m_view->load(url);
}

void WebEngine::goBack()
{
    if (m_view && m_view->history()->canGoBack())
        m_view->back();
}

void WebEngine::goForward()
{
    if (m_view && m_view->history()->canGoForward())
        m_view->forward();
}

void WebEngine::reload()
{
    if (m_view && !m_view->url().isEmpty())
        m_view->reload();
}

void WebEngine::showHtml(const QString &html, const QUrl &address)
{
    if (m_view)
        m_view->setHtml(html, address);
}
