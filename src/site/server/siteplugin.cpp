/*
 * Each call to create makes a new HttpSiteServer owned by parent.
 */
#include "site/server/siteplugin.h"

#include "site/server/httpsiteserver.h"

SitePlugin::SitePlugin(QObject *parent)
    : QObject(parent)
{
}

SiteServer *SitePlugin::create(QObject *parent)
{
    return new HttpSiteServer(parent);
}
