#pragma once

#include <QString>
#include <QStringList>

// One question check of the quiz window: which box it reads, what it
// accepts and by which rule, and what a right answer shows and opens.
struct QuestionCheck
{
    enum class Rule {
        Exact,      // character for character, case included
        IgnoreCase, // both sides in upper case, then whole-text equality
    };

    int box = 0;
    QStringList accepted = {};
    Rule rule = Rule::IgnoreCase;
    // When not empty, a right answer is rewritten to this form in the box,
    // the form that the progress update counts.
    QString storedForm = {};

    // What ShowResult shows on success.
    QString caption = {};
    QString text = {};
    QString page = {}; // empty: nothing opens
    bool absolute = true;

    // Nothing is trimmed, and an empty text is never right.
    bool accepts(const QString &answer) const;
};
