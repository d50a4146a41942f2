// The quiz window's progress update, its resize layout and the "Main"
// picture that hands back to the year-answers window.
#include "quiz_window/quiz.h"

#include "platform/forms.h"
#include "platform/multilinetextbox.h"
#include "platform/picturebutton.h"
#include "platform/tabcontrol.h"
#include "platform/twips.h"
#include "platform/webbrowser.h"
#include "quiz_window/progress.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

void Quiz::UpdateProgress(AnswerTable table)
{
    laststep->hide();
    QStringList texts;
    for (const QLineEdit *box : std::as_const(PW_answer))
        texts << box->text();
    const int right = Progress::countRight(texts, table);
    // Unlocking only ever opens tabs; the next activation locks them again.
    for (int tab : Progress::tabsUnlockedBy(right))
        SSTab1->setTabLocked(tab, false);
    if (Progress::showsLastStep(right, int(PW_answer.size())))
        laststep->show();
    if (right > 0 && WebBrowser->isHidden()) {
        WebBrowser->show();
        for (PictureButton *picture : std::as_const(nav))
            picture->show();
        addressbar->show();
        Info_Frame->show();
    }
}

void Quiz::Form_Resize()
{
    if (!WebBrowser)
        return;
    // Each step reads the current values and is skipped when the control
    // would reject its value (a negative size), as in a very small window.
    const auto twips = [](int pixels) { return Twips::fromPixels(pixels); };
    const auto setWidth = [](QWidget *w, int widthTwips) {
        if (widthTwips >= 0)
            w->resize(Twips::toPixels(widthTwips), w->height());
    };
    const int clientWidth = twips(width());
    const int clientHeight = twips(height());

    setWidth(WebBrowser, clientWidth - twips(WebBrowser->x()) - 100);
    const int browserHeight = clientHeight - 2140;
    if (browserHeight >= 0)
        WebBrowser->resize(WebBrowser->width(), Twips::toPixels(browserHeight));
    setWidth(addressbar, twips(WebBrowser->width()) - twips(nav[0]->width()));
    nav[0]->move(Twips::toPixels(twips(WebBrowser->x()) + twips(addressbar->width())), nav[0]->y());
    setWidth(Info_Frame, twips(WebBrowser->width()));
    setWidth(Info, twips(Info_Frame->width()) - 100);
}

void Quiz::Image3_Click()
{
    Hide();
    if (Form *main = forms().find(QStringLiteral("Main")))
        main->Show();
}
