// The quiz window's password checks: the three chapter passwords of the tab
// "Looking for soldiers" and the password of the tab "weapons", with its
// hidden count of drag-and-drop clicks.
#include "results/quizpasswords.h"

#include "quiz_window/answermatch.h"
#include "quiz_window/quiz.h"
#include "results/resulttexts.h"
#include "results/showresult.h"

#include <QLineEdit>

QString QuizPasswords::ofBox(int box)
{
    switch (box) {
    case 13:
        return ResultTexts::weaponsPassword;
    case 14:
        return ResultTexts::soldier1Password;
    case 15:
        return ResultTexts::soldier2Password;
    case 16:
        return ResultTexts::soldier3Password;
    default:
        return {};
    }
}

bool QuizPasswords::accepts(int box, const QString &text)
{
    return AnswerMatch::ignoringCase(text, ofBox(box));
}

namespace {

// One chapter password: a right one opens "traffic" and names the soldier.
void checkChapterPassword(Quiz &quiz, int box, const QString &soldier)
{
    if (QuizPasswords::accepts(box, quiz.PW_answer[box]->text()))
        ShowResult(quiz, ResultTexts::passwordAccepted, soldier, ResultTexts::trafficPage, false);
    else
        ShowResult(quiz, ResultTexts::wrong);
    quiz.UpdateProgress(quiz.answerTable);
}

} // namespace

void Quiz::Command16_Click()
{
    checkChapterPassword(*this, 14, ResultTexts::soldier1Found);
}

void Quiz::Command19_Click()
{
    checkChapterPassword(*this, 15, ResultTexts::soldier2Found);
}

void Quiz::Command20_Click()
{
    checkChapterPassword(*this, 16, ResultTexts::soldier3Found);
}

void Quiz::Command17_Click()
{
    if (soldier3Steps.revealsSoldier3()) {
        // The hidden page takes the place of the check: no password, no
        // progress update.
        ShowResult(*this, ResultTexts::soldier3, ResultTexts::soldier3, ResultTexts::soldier3Page, false);
    } else {
        if (QuizPasswords::accepts(13, PW_answer[13]->text()))
            ShowResult(*this, ResultTexts::weaponsAccepted, ResultTexts::done, ResultTexts::weaponsArticle, true);
        else
            ShowResult(*this, ResultTexts::wrong);
        UpdateProgress(answerTable);
    }
    // Every click starts the count of Command18 clicks again.
    soldier3Steps.reset();
}
