#pragma once

#include "site/siteserver.h"

#include <QObject>

// The entry point of the site plugin: hands out the riddle site's server.
class SitePlugin : public QObject, public SiteServerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SiteServerFactory_iid)
    Q_INTERFACES(SiteServerFactory)

public:
    explicit SitePlugin(QObject *parent = nullptr);

    SiteServer *create(QObject *parent) override;
};
