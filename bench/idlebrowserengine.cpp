/*
 * Stands in for a browser: each navigation is only counted and reported as reached at once, with
 * nothing loaded.
 */
#include "idlebrowserengine.h"

#include <QWidget>

IdleBrowserEngine::IdleBrowserEngine(QWidget *parent)
    : BrowserEngine(parent)
    , m_view(new QWidget(parent))
{
}

void IdleBrowserEngine::navigate(const QUrl &url)
{
    ++navigations;
    emit topLevelUrlChanged(url);
}
