#pragma once

#include "platform/cp1252.h"

#include <QString>

// The two ways the quiz judges a typed answer. Neither trims blanks nor
// accepts a text that merely contains the answer, and an empty text is
// never right.
namespace AnswerMatch {

// Character for character, case included.
inline bool exact(const QString &text, const QString &accepted)
{
    return !text.isEmpty() && text == accepted;
}

// Both converted to upper case, one character to one within the answer
// files' code page, then whole-text equality.
inline bool ignoringCase(const QString &text, const QString &accepted)
{
    return !text.isEmpty() && Cp1252::toUpper(text) == Cp1252::toUpper(accepted);
}

} // namespace AnswerMatch
