#pragma once

#include <QString>

#include <array>

// The quiz window's table of accepted answers: 21 × 21 texts, of which the
// entries (1, k) hold the accepted answer of answer box k. The progress
// update takes it by value.
using AnswerTable = std::array<std::array<QString, 21>, 21>;

namespace AnswerTables {

// The table with the entries (1, 0) to (1, 16) filled, as the quiz window
// assigns them at every activation.
AnswerTable accepted();

} // namespace AnswerTables
