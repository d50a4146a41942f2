#include "quiz_window/quiz.h"

Quiz::Quiz(const FormContext &context)
    : Form(context.forms, QStringLiteral("Quiz"))
    , m_context(context)
{
    setWindowTitle(QStringLiteral("WWI Quiz"));
}
