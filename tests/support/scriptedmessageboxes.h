#pragma once

#include "platform/messageboxes.h"

#include <QList>
#include <QString>

// Answers message boxes from a script and records every box shown, so that
// no test ever blocks on a real dialog.
class ScriptedMessageBoxes final : public MessageBoxes
{
public:
    enum class Kind { Question, Notice, Warning };
    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
    };

    // Answers for the coming questions, in order: true is Yes.
    void script(std::initializer_list<bool> answers) { m_answers.append(answers); }
    // A question asked with no answer left in the script is answered No and
    // counted here, so that a test can fail on it.
    int unscripted() const { return m_unscripted; }

    const QList<Shown> &shown() const { return m_shown; }
    int count(Kind kind) const;
    QList<Shown> take();

    bool askYesNo(const QString &title, const QString &text) override;
    void inform(const QString &title, const QString &text) override;
    void warn(const QString &title, const QString &text) override;

private:
    QList<bool> m_answers;
    QList<Shown> m_shown;
    int m_unscripted = 0;
};
