#pragma once

#include "quiz_window/answertable.h"

#include <QList>
#include <QStringList>

// How many answers are right, and what that opens.
namespace Progress {

// Box k is right when its text is not empty and, both converted to upper
// case, equals table entry (1, k). Nothing is trimmed.
bool isRight(const QString &text, const QString &accepted);
int countRight(const QStringList &boxTexts, const AnswerTable &table);
// The tabs that a count of right boxes unlocks: 6 opens tab 1, 7 tab 2,
// 14 tab 3.
QList<int> tabsUnlockedBy(int count);
// All seventeen right show the final step.
bool showsLastStep(int count, int boxCount);

} // namespace Progress
