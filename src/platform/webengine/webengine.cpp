#include "platform/webengine/webengine.h"

#include "platform/accessibilitywatch.h"

#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

#include <cstdio>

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
    // The page's own address is its main frame's: frames never change it.
    connect(m_view->page(), &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
        emit topLevelUrlChanged(url);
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
