#pragma once

#include <QString>

#include <functional>

class BrowserEngine;
class Forms;
class MessageBoxes;
class QUrl;
class QWidget;

// What every form of the game needs from the program around it: the loaded
// forms, the message boxes, the folder that holds the answer files, and how
// to start the browser engine (by default the plugin, loaded on first use),
// how to open an address in the desktop's web browser (by default
// QDesktopServices; false when no browser could be opened) and what the
// browser pane shows for the riddle site when the site cannot be served.
struct FormContext
{
    Forms &forms;
    MessageBoxes &messages;
    QString folder;
    std::function<BrowserEngine *(QWidget *parent)> browserEngine = {};
    std::function<bool(const QUrl &url)> openUrl = {};
    // What the browser shows in place of an address it cannot reach; by
    // default, nothing: it loads every address.
    std::function<QString(const QUrl &address)> browserStandIn = {};
};
