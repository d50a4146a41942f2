#pragma once

#include <QObject>
#include <QUrl>
#include <QtPlugin>

class QWidget;

// The browser engine behind the web-browser control. The real one (Qt
// WebEngine) lives in a plugin of its own, so that nothing of the engine is
// loaded before the quiz window needs it; tests may hand in their own.
class BrowserEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The widget that shows the pages; owned by the engine's parent widget.
    virtual QWidget *view() const = 0;
    virtual void navigate(const QUrl &url) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void reload() = 0;
    // Shows html, a page of the program's own, as if it had been loaded
    // from address: nothing is requested, and address is the one reported.
    virtual void showHtml(const QString &html, const QUrl &address) = 0;

signals:
    // The address that the top-level page reached (never a frame's).
    void topLevelUrlChanged(const QUrl &url);
    // The process that draws the pages ended (it crashed, ran out of memory
    // or was killed): the view shows nothing until the next navigation.
    void pageProcessEnded();
};

// What the browser plugin exports.
class BrowserEngineFactory
{
public:
    virtual ~BrowserEngineFactory() = default;
    // Creates an engine whose view is a child of parent.
    virtual BrowserEngine *create(QWidget *parent) = 0;
};

#define BrowserEngineFactory_iid "org.zodazerurev.Devuvoz.BrowserEngineFactory/1.0"
Q_DECLARE_INTERFACE(BrowserEngineFactory, BrowserEngineFactory_iid)
