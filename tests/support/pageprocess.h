#pragma once

#include "platform/browserengine.h"
#include "platform/webbrowser.h"

#include <QTest>
#include <QWidget>

#include <csignal>

#include <sys/types.h>

// The process that draws a browser's pages, as the tests reach it without
// the engine's own headers: the page is a child of the view and tells its
// process id through a property.
namespace PageProcess {

inline qint64 pid(const WebBrowser &browser)
{
    if (!browser.engine() || !browser.engine()->view())
        return 0;
    const auto children = browser.engine()->view()->findChildren<QObject *>();
    for (const QObject *child : children) {
        if (child->inherits("QWebEnginePage"))
            return child->property("renderProcessPid").toLongLong();
    }
    return 0;
}

// Kills the page process outright, as the system does when memory runs out.
inline bool kill(const WebBrowser &browser)
{
    const qint64 process = pid(browser);
    return process > 0 && ::kill(pid_t(process), SIGKILL) == 0;
}

} // namespace PageProcess
