/*
 * Plugin entry point whose create builds a new WebEngine over each caller's parent widget.
 */
#include "platform/webengine/webengineplugin.h"

#include "platform/webengine/webengine.h"

WebEnginePlugin::WebEnginePlugin(QObject *parent)
    : QObject(parent)
{
}

BrowserEngine *WebEnginePlugin::create(QWidget *parent)
{
    return new WebEngine(parent);
}
