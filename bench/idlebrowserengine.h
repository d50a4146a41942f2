#pragma once

#include "platform/browserengine.h"

class QWidget;

// A browser engine that loads nothing and reports each navigation as
// completed at once, so that the benchmarks time the game, not a browser.
class IdleBrowserEngine final : public BrowserEngine
{
    Q_OBJECT

public:
    explicit IdleBrowserEngine(QWidget *parent);

    QWidget *view() const override { return m_view; }
    void navigate(const QUrl &url) override;
    void goBack() override {}
    void goForward() override {}
    void reload() override {}
    void showHtml(const QString &, const QUrl &address) override { navigate(address); }

    int navigations = 0;

private:
    QWidget *m_view = nullptr;
};
