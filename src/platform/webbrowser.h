#pragma once

#include "platform/browserengine.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

// The web-browser control of the quiz window: Navigate, GoBack, GoForward,
// Refresh and the NavigateComplete2 event, over a BrowserEngine. Without an
// engine factory it loads the Qt WebEngine plugin that sits beside the
// program; when that fails, the control says so in place of the pages and
// every operation does nothing.
class WebBrowser : public QWidget
{
    Q_OBJECT

public:
    using EngineFactory = std::function<BrowserEngine *(QWidget *parent)>;
    // The page to show in place of an address that cannot be reached (the
    // riddle site when it cannot be served); empty to load the address.
    using StandIn = std::function<QString(const QUrl &address)>;

    explicit WebBrowser(const EngineFactory &factory = {}, QWidget *parent = nullptr);
    ~WebBrowser() override;

    // Bare host names are completed as QUrl::fromUserInput does; an empty or
    // unusable address does nothing. Navigation works while hidden too.
    void Navigate(const QString &address);
    // Each does nothing when it cannot (no history, no page).
    void GoBack();
    void GoForward();
    void Refresh();

    void setStandIn(const StandIn &standIn) { m_standIn = standIn; }

    BrowserEngine *engine() const { return m_engine; }
    // Why the engine could not be started; empty when it runs.
    QString engineError() const { return m_engineError; }

    // The file name of the browser plugin.
    static QString pluginFileName();
    // Where the plugin is looked for: Plugins::folders().
    static QStringList pluginFolders();

    // Loads the Qt WebEngine plugin from the first of folders that holds a
    // working one and creates an engine under parent; on failure returns
    // nullptr and sets error.
    static BrowserEngine *loadPluginEngine(QWidget *parent, QString *error,
                                           const QStringList &folders = pluginFolders());

signals:
    void NavigateComplete2(const QString &url);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFailure();
    // A page of our own over the pane while its page process is gone.
    void showStoppedPage();

    // Whoever made the engine may also end it first.
    QPointer<BrowserEngine> m_engine;
    QLabel *m_failure = nullptr;
    QLabel *m_stopped = nullptr;
    QString m_engineError;
    StandIn m_standIn;
    // The address of the stand-in page shown, while one is shown: a reload
    // asks for the address again.
    QUrl m_standInAddress;
};
