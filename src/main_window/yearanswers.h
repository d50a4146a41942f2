#pragma once

#include <QString>

// The accepted answers of the ten year rows, 1910 to 1919.
namespace YearAnswers {

enum class Verdict { Empty, Right, Wrong };

// A row's answer is right when it equals one of the row's accepted forms
// exactly: case-sensitive, untrimmed. A form of another row does not count.
Verdict judge(int row, const QString &text);
// The status caption a verdict shows: "OK", "NO" or nothing.
QString statusCaption(Verdict verdict);

} // namespace YearAnswers
