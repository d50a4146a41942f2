/*
 * Records each request made of the browser engine as a line of text and loads nothing. navigate
 * and showHtml also emit topLevelUrlChanged with the new address. They queue it, so it arrives
 * only after the call has returned and the event loop runs, as with a real engine.
 */
#include "support/fakebrowserengine.h"

#include <QWidget>

FakeBrowserEngine::FakeBrowserEngine(QWidget *parent)
    : BrowserEngine(parent)
    , m_view(new QWidget(parent))
{
}

void FakeBrowserEngine::navigate(const QUrl &url)
{
    requests.append(QStringLiteral("navigate ") + url.toString());
    navigated.append(url);
    // A real engine reports completion later, from the event loop.
    QMetaObject::invokeMethod(this, [this, url] { emit topLevelUrlChanged(url); }, Qt::QueuedConnection);
}

void FakeBrowserEngine::goBack()
{
    requests.append(QStringLiteral("back"));
}

void FakeBrowserEngine::goForward()
{
    requests.append(QStringLiteral("forward"));
}

void FakeBrowserEngine::reload()
{
    requests.append(QStringLiteral("reload"));
}

void FakeBrowserEngine::showHtml(const QString &html, const QUrl &address)
{
    requests.append(QStringLiteral("html ") + address.toString());
    shownHtml.append(html);
    QMetaObject::invokeMethod(this, [this, address] { emit topLevelUrlChanged(address); }, Qt::QueuedConnection);
}
