#pragma once

#include <QString>

#include <functional>

class BrowserEngine;
class Forms;
class MessageBoxes;
class QWidget;

// What every form of the game needs from the program around it: the loaded
// forms, the message boxes, the folder that holds the answer files, and how
// to start the browser engine (by default the plugin, loaded on first use).
struct FormContext
{
    Forms &forms;
    MessageBoxes &messages;
    QString folder;
    std::function<BrowserEngine *(QWidget *parent)> browserEngine = {};
};
