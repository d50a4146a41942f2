#include "main_window/main.h"

#include "main_window/yearanswers.h"
#include "platform/picturebutton.h"
#include "platform/webbrowser.h"
#include "quiz_window/quiz.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void Main::check_Click()
{
    int right = 0;
    for (int row = 0; row < rowCount; ++row) {
        const YearAnswers::Verdict verdict = YearAnswers::judge(row, box[row]->text());
        c[row]->setText(YearAnswers::statusCaption(verdict));
        if (verdict == YearAnswers::Verdict::Right)
            ++right;
    }
    if (right != rowCount)
        return;

    // All ten right: into the quiz window, in its quiz view.
    Quiz *q = quiz();
    q->WebBrowser->hide();
    for (PictureButton *picture : std::as_const(q->nav))
        picture->hide();
    q->addressbar->hide();
    q->Info_Frame->show();
    Hide();
    // An empty table counts nothing: this only hides the final step.
    q->UpdateProgress(AnswerTable{});
    q->Show();
}
