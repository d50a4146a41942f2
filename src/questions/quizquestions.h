#pragma once

#include "questions/questioncheck.h"

// The question checks of boxes 0 to 12, as their Check buttons run them.
namespace QuizQuestions {

inline constexpr int boxCount = 13;

// The check that reads the box; box is 0 to boxCount - 1.
const QuestionCheck &ofBox(int box);

} // namespace QuizQuestions
