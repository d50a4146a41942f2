/*
 * Ties each window to the program's Forms: construction registers it and destruction removes it.
 * Showing, hiding, unloading and closing all go through Forms, which runs the handlers.
 */
#include "platform/form.h"

#include "platform/forms.h"
#include "platform/twips.h"

#include <QCloseEvent>

Form::Form(Forms &forms, const QString &name)
    : m_forms(forms)
    , m_name(name)
{
    setObjectName(name);
    m_forms.add(this);
}

Form::~Form()
{
    // This removes the form's entry and, if it was active, the active pointer, so Forms is left
    // with no pointer to the destroyed form.
    m_forms.forget(this);
}

void Form::Show()
{
    m_forms.show(this);
}

void Form::Hide()
{
    m_forms.hide(this);
}

void Form::Unload()
{
    m_forms.unload(this);
}

void Form::setClientSizeTwips(int width, int height)
{
    resize(Twips::size(width, height));
}

void Form::closeEvent(QCloseEvent *event)
{
    // The title bar's close unloads the form; the close is never cancelled.
    event->accept();
    m_forms.unload(this);
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}
