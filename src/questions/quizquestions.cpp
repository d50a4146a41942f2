// The quiz window's thirteen question checks and the click-order trackers
// they step.
#include "quiz_window/quiz.h"

#include "questions/questiontexts.h"
#include "questions/quizquestions.h"
#include "results/showresult.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

// The checks of boxes 0 to 12, indexed by box. Built on first use, after
// every text constant exists.
const QuestionCheck &QuizQuestions::ofBox(int box)
{
    using Rule = QuestionCheck::Rule;
    namespace T = QuestionTexts;
    // A function-local static, built on the first call rather than at program start, so the
    // QuestionTexts constants of their own translation unit already exist. Checks that leave out
    // .rule keep the default IgnoreCase, so only boxes 0, 1 and 3 compare exactly. absolute is
    // false only for the page names of boxes 2 and 4.
    static const std::array<QuestionCheck, boxCount> checks = {{
        {.box = 0, .accepted = {T::ententeAnswer}, .rule = Rule::Exact, .caption = T::ententeCaption,
         .text = T::ententeText, .page = T::ententePage, .absolute = true},
        {.box = 1, .accepted = {T::tripleEntenteAnswer}, .rule = Rule::Exact, .caption = T::tripleEntenteCaption,
         .text = T::tripleEntenteText, .page = T::tripleEntentePage, .absolute = true},
        {.box = 2, .accepted = {T::planAnswer}, .caption = T::planCaption, .text = T::planText,
         .page = T::planPage, .absolute = false},
        {.box = 3, .accepted = {T::tripleAllianceAnswer}, .rule = Rule::Exact, .caption = T::tripleAllianceCaption,
         .text = T::tripleAllianceText, .page = T::tripleAlliancePage, .absolute = true},
        {.box = 4, .accepted = {T::killedAnswer}, .caption = T::killedCaption, .text = T::killedText,
         .page = T::killedPage, .absolute = false},
        {.box = 5, .accepted = {T::rivalsAnswer}, .caption = T::rivalsCaption, .text = T::rivalsText,
         .page = T::rivalsPage, .absolute = true},
        {.box = 6, .accepted = {T::lostAnswer, T::lostOtherAnswer}, .storedForm = T::lostAnswer,
         .caption = T::lostCaption, .text = T::lostText, .page = {}, .absolute = true},
        {.box = 7, .accepted = {T::chapter1Answer}, .caption = T::chapter1Caption, .text = T::chapter1Text,
         .page = T::chapter1Page, .absolute = true},
        {.box = 8, .accepted = {T::chapter2Answer}, .caption = T::chapter2Caption, .text = T::chapter2Text,
         .page = {}, .absolute = true},
        {.box = 9, .accepted = {T::chapter3Answer}, .caption = T::chapter3Caption, .text = T::chapter3Text,
         .page = T::chapter3Page, .absolute = true},
        {.box = 10, .accepted = {T::chapter4Answer}, .caption = T::chapter4Caption, .text = T::chapter4Text,
         .page = T::chapter4Page, .absolute = true},
        {.box = 11, .accepted = {T::chapter5ShortAnswer, T::chapter5Answer}, .storedForm = T::chapter5Answer,
         .caption = T::chapter5Caption, .text = T::chapter5Text, .page = T::chapter5Page, .absolute = true},
        {.box = 12, .accepted = {T::chapter6Answer}, .caption = T::chapter6Caption, .text = T::chapter6Text,
         .page = T::chapter6Page, .absolute = true},
    }};
    // at() throws std::out_of_range for a box outside 0 to 12 instead of reading past the array.
    return checks.at(box);
}

namespace {

// Everything of a check after its tracker step: judge the box, show the
// verdict, recount the progress whatever the verdict.
void runCheck(Quiz &quiz, int box)
{
    // Each check's box field equals its index in the array, so check.box names the same answer
    // field as box.
    const QuestionCheck &check = QuizQuestions::ofBox(box);
    QLineEdit *answer = quiz.PW_answer[check.box];
    if (check.accepts(answer->text())) {
        // A right answer typed in another accepted form is replaced by the stored form before the
        // recount: "RED CAPS" in box 6 is accepted ignoring case and leaves "blue caps", the form
        // that row 1 of the answer table holds for that box.
        if (!check.storedForm.isEmpty())
            answer->setText(check.storedForm);
        ShowResult(quiz, check.caption, check.text, check.page, check.absolute);
    } else {
        ShowResult(quiz, QStringLiteral("Wrong"));
    }
    // Runs on both branches, so the unlocked tabs follow the current box texts even after a wrong
    // answer.
    quiz.UpdateProgress(quiz.answerTable);
}

} // namespace

void Quiz::connectQuestionHandlers()
{
    // Pairs each Check button with its handler; a button left out of this list never runs its
    // check.
    const std::pair<QPushButton *, void (Quiz::*)()> handlers[] = {
        {PW_check, &Quiz::PW_check_Click},   {Command1, &Quiz::Command1_Click},
        {Command2, &Quiz::Command2_Click},   {Command3, &Quiz::Command3_Click},
        {Command4, &Quiz::Command4_Click},   {Command5, &Quiz::Command5_Click},
        {Command6, &Quiz::Command6_Click},   {Command9, &Quiz::Command9_Click},
        {Command10, &Quiz::Command10_Click}, {Command11, &Quiz::Command11_Click},
        {Command12, &Quiz::Command12_Click}, {Command13, &Quiz::Command13_Click},
        {Command14, &Quiz::Command14_Click},
    };
    // The member pointer is copied into each lambda, so every connection calls its own handler on
    // this Quiz.
    for (const auto &[button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

void Quiz::PW_check_Click()
{
    // The tracker steps before the check, so PW_check restarts the soldier1 order whatever the
    // verdict of box 0.
    soldier1Steps.PW_check();
    runCheck(*this, 0);
}

void Quiz::Command2_Click()
{
    runCheck(*this, 1);
    // The hidden order ends here, after this check's own verdict.
    if (soldier1Steps.Command2())
        ShowResult(*this, QuestionTexts::soldier1Caption, QuestionTexts::soldier1Text, QuestionTexts::soldier1Page,
                   false);
}

void Quiz::Command1_Click()
{
    // Command1 steps soldier1 before its check, and the verdict of box 2 has no effect on the
    // order.
    soldier1Steps.Command1();
    runCheck(*this, 2);
}

void Quiz::Command3_Click()
{
    soldier1Steps.Command3();
    runCheck(*this, 3);
}

void Quiz::Command4_Click()
{
    // Command4 and Command5 touch neither tracker, so clicking them breaks no hidden order.
    runCheck(*this, 4);
}

void Quiz::Command5_Click()
{
    runCheck(*this, 5);
}

void Quiz::Command6_Click()
{
    // Only Command6, Command10 and Command13 step the soldier2 order here; the other chapter
    // buttons clear it.
    soldier2Steps.Command6();
    runCheck(*this, 6);
}

void Quiz::Command9_Click()
{
    // Clears soldier2 before checking box 7, so a chapter-1 check in the middle of the order
    // starts it over.
    soldier2Steps.reset();
    runCheck(*this, 7);
}

void Quiz::Command10_Click()
{
    soldier2Steps.Command10();
    runCheck(*this, 8);
}

void Quiz::Command11_Click()
{
    soldier2Steps.reset();
    runCheck(*this, 9);
}

void Quiz::Command12_Click()
{
    soldier2Steps.reset();
    runCheck(*this, 10);
}

void Quiz::Command13_Click()
{
    soldier2Steps.Command13();
    runCheck(*this, 11);
}

void Quiz::Command14_Click()
{
    soldier2Steps.reset();
    runCheck(*this, 12);
}
