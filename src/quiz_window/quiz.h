#pragma once

#include "platform/form.h"
#include "platform/formcontext.h"

// The quiz window on the First World War.
class Quiz : public Form
{
    Q_OBJECT

public:
    explicit Quiz(const FormContext &context);

private:
    FormContext m_context;
};
