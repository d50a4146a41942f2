/*
 * Judges one typed answer against each accepted form of a check, by the check's own rule.
 */
#include "questions/questioncheck.h"

#include "quiz_window/answermatch.h"

#include <algorithm>

bool QuestionCheck::accepts(const QString &answer) const
{
    // Right as soon as any accepted form matches; an empty accepted list accepts nothing.
    return std::any_of(accepted.cbegin(), accepted.cend(), [&](const QString &form) {
        return rule == Rule::Exact ? AnswerMatch::exact(answer, form) : AnswerMatch::ignoringCase(answer, form);
    });
}
