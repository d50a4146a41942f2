#include "questions/questioncheck.h"

bool QuestionCheck::accepts(const QString &answer) const
{
    if (answer.isEmpty())
        return false;
    for (const QString &form : accepted) {
        const bool equal = rule == Rule::Exact ? answer == form : answer.toUpper() == form.toUpper();
        if (equal)
            return true;
    }
    return false;
}
