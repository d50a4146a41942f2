// The quiz window's result display wiring, browser pane, link buttons and
// password checks.
#include "quiz_window/quiz.h"

void Quiz::connectResultHandlers()
{
}
