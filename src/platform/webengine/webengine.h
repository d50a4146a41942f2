#pragma once

#include "platform/browserengine.h"

#include <QPointer>

class QWebEngineProfile;
class QWebEngineView;

// The browser engine over Qt WebEngine. Its profile is off the record, so
// nothing of what is browsed (cache, cookies, history) reaches the disk.
class WebEngine final : public BrowserEngine
{
    Q_OBJECT

public:
    // The view becomes a child of parent; the engine itself too.
    explicit WebEngine(QWidget *parent);
    ~WebEngine() override;

    QWidget *view() const override;
    void navigate(const QUrl &url) override;
    void goBack() override;
    void goForward() override;
    void reload() override;
    void showHtml(const QString &html, const QUrl &address) override;

private:
    void reportTopLevelNavigations();

    QWebEngineProfile *m_profile = nullptr;
    // The parent widget may delete the view before the engine.
    QPointer<QWebEngineView> m_view;
    // A top-level navigation to the page's own address is under way.
    bool m_sameAddressRequested = false;
};
