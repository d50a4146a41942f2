#pragma once

#include "site/siteserver.h"

// Lets server listen on a port of the loopback address that is free now;
// another program may take a port before the server does, so a few are
// tried. Returns the port, or 0 when none could be had.
quint16 listenOnFreePort(SiteServer &server);
