#pragma once

#include "platform/browserengine.h"

#include <QStringList>

class QWidget;

// A browser engine that loads nothing: it records each request and, like a
// real engine, reports a completed navigation for each address it is sent to.
class FakeBrowserEngine final : public BrowserEngine
{
    Q_OBJECT

public:
    explicit FakeBrowserEngine(QWidget *parent);

    QWidget *view() const override { return m_view; }
    void navigate(const QUrl &url) override;
    void goBack() override;
    void goForward() override;
    void reload() override;
    void showHtml(const QString &html, const QUrl &address) override;

    // Every request, in order: "navigate <url>", "back", "forward", "reload",
    // "html <url>".
    QStringList requests;
    // The addresses navigated to, in order.
    QList<QUrl> navigated;
    // The pages shown with showHtml, in order.
    QStringList shownHtml;

private:
    QWidget *m_view = nullptr;
};
