// The quiz window's question checks.
#include "quiz_window/quiz.h"

void Quiz::connectQuestionHandlers()
{
}
