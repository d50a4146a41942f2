/*
 * Stands in for message boxes: every box goes into m_shown in the order shown, and each question
 * takes its answer from the front of m_answers.
 */
#include "support/scriptedmessageboxes.h"

int ScriptedMessageBoxes::count(Kind kind) const
{
    return int(std::count_if(m_shown.cbegin(), m_shown.cend(), [kind](const Shown &s) { return s.kind == kind; }));
}

QList<ScriptedMessageBoxes::Shown> ScriptedMessageBoxes::take()
{
    return std::exchange(m_shown, {});
}

bool ScriptedMessageBoxes::askYesNo(const QString &title, const QString &text)
{
    m_shown.append({Kind::Question, title, text});
    // An exhausted script answers No and counts the miss rather than blocking.
    if (m_answers.isEmpty()) {
        ++m_unscripted;
        return false;
    }
    return m_answers.takeFirst();
}

void ScriptedMessageBoxes::inform(const QString &title, const QString &text)
{
    m_shown.append({Kind::Notice, title, text});
}

void ScriptedMessageBoxes::warn(const QString &title, const QString &text)
{
    m_shown.append({Kind::Warning, title, text});
}
