#pragma once

#include "platform/browserengine.h"

#include <QObject>

// The entry point of the browser plugin: hands out Qt WebEngine browsers.
class WebEnginePlugin : public QObject, public BrowserEngineFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BrowserEngineFactory_iid)
    Q_INTERFACES(BrowserEngineFactory)

public:
    explicit WebEnginePlugin(QObject *parent = nullptr);

    BrowserEngine *create(QWidget *parent) override;
};
