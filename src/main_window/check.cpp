#include "main_window/main.h"

#include "main_window/yearanswers.h"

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
    // Opening the quiz window comes with the quiz window itself.
}
