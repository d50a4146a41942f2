#pragma once

#include <QString>
#include <QStringList>

// The accepted answers of the ten year rows, 1910 to 1919.
namespace YearAnswers {

enum class Verdict { Empty, Right, Wrong };

// A row's answer is right when it equals one of the row's accepted forms
// exactly: case-sensitive, untrimmed. A form of another row does not count.
Verdict judge(int row, const QString &text);
// The forms a row accepts, row 0 being 1910; none for a row out of range.
QStringList acceptedForms(int row);
// The status caption a verdict shows: "OK", "NO" or nothing.
QString statusCaption(Verdict verdict);

} // namespace YearAnswers
