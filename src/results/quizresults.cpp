// The quiz window's browser pane: its pictures, the address box following
// the browser, and the wiring of the link and password buttons.
#include "quiz_window/quiz.h"

#include "platform/picturebutton.h"
#include "platform/webbrowser.h"

#include <QLineEdit>
#include <QPushButton>

#include <utility>

void Quiz::connectResultHandlers()
{
    for (int index = 0; index < nav.size(); ++index)
        connect(nav[index], &QAbstractButton::clicked, this, [this, index] { nav_Click(index); });
    connect(WebBrowser, &WebBrowser::NavigateComplete2, this,
            [this](const QString &url) { WebBrowser_NavigateComplete2(url); });
    // The address box has no handler: Enter in it opens nothing, only "Go" does.

    const std::pair<QPushButton *, void (Quiz::*)()> buttons[] = {
        {Command7, &Quiz::Command7_Click},   {Command8, &Quiz::Command8_Click},   {Command15, &Quiz::Command15_Click},
        {Command16, &Quiz::Command16_Click}, {Command17, &Quiz::Command17_Click}, {Command18, &Quiz::Command18_Click},
        {Command19, &Quiz::Command19_Click}, {Command20, &Quiz::Command20_Click}, {laststep, &Quiz::laststep_Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
}

void Quiz::nav_Click(int Index)
{
    // The browser does nothing when it cannot (no history, no page, an
    // address it cannot use), so nothing here can fail or needs a message.
    switch (Index) {
    case 0:
        WebBrowser->Navigate(addressbar->text());
        break;
    case 1:
        WebBrowser->GoBack();
        break;
    case 2:
        WebBrowser->GoForward();
        break;
    case 3:
        WebBrowser->Refresh();
        break;
    default:
        break;
    }
}

void Quiz::WebBrowser_NavigateComplete2(const QString &URL)
{
    // Only top-level navigations arrive here: a frame's address never
    // replaces the page's.
    addressbar->setText(URL);
}
