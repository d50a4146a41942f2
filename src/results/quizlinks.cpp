// The quiz window's link buttons: the "Go" buttons that open riddle pages
// and external pages, and the final "go".
#include "quiz_window/quiz.h"

#include "platform/webbrowser.h"
#include "results/resulttexts.h"
#include "results/showresult.h"

void Quiz::Command15_Click()
{
    ShowResult(*this, ResultTexts::unknown, ResultTexts::unknown, ResultTexts::trafficPage, false);
}

void Quiz::laststep_Click()
{
    ShowResult(*this, QString(), ResultTexts::cwgc, ResultTexts::finalPage, false);
}

void Quiz::Command18_Click()
{
    soldier3Steps.Command18();
    ShowResult(*this, ResultTexts::dragAndDrop, ResultTexts::dropTheWeapons, ResultTexts::weaponsPage, false);
}

void Quiz::Command7_Click()
{
    soldier2Steps.Command7();
    // Whatever the tracker made of the click, the museum page opens; the
    // address box follows when it has loaded.
    WebBrowser->Navigate(ResultTexts::overTheTopPage);
}

void Quiz::Command8_Click()
{
    WebBrowser->Navigate(ResultTexts::moviesPage);
    // The riddle page is asked for after the films, so the pane ends on it.
    if (soldier2Steps.Command8())
        ShowResult(*this, ResultTexts::soldier2, ResultTexts::findThePassword, ResultTexts::soldier2Page, false);
}
