#include "platform/forms.h"

#include "platform/form.h"

Forms::Forms(QObject *parent)
    : QObject(parent)
{
}

Forms::~Forms()
{
    // Forms still loaded when the program object goes (tests, or an end
    // without a last unload) are destroyed without their unload handlers.
    // Unloaded forms whose deferred deletion has not run yet go too.
    QList<const Form *> remaining(m_unloading.cbegin(), m_unloading.cend());
    for (Form *form : loaded()) {
        if (!m_unloading.contains(form))
            remaining.append(form);
    }
    for (const Form *form : remaining)
        delete form;
}

QList<Form *> Forms::loaded() const
{
    QList<Form *> forms;
    for (const auto &form : m_loaded) {
        if (form)
            forms.append(form.data());
    }
    return forms;
}

Form *Forms::find(const QString &name) const
{
    for (Form *form : loaded()) {
        if (form->name() == name)
            return form;
    }
    return nullptr;
}

void Forms::add(Form *form)
{
    m_loaded.append(form);
}

void Forms::forget(Form *form)
{
    m_loaded.removeIf([form](const QPointer<Form> &f) { return f.isNull() || f.data() == form; });
    m_unloading.remove(form);
    if (m_active == form)
        m_active = nullptr;
}

void Forms::show(Form *form)
{
    form->QWidget::show();
    form->activateWindow();
    activate(form);
}

void Forms::hide(Form *form)
{
    form->QWidget::hide();
    if (m_active != form)
        return;
    for (Form *other : loaded()) {
        if (other != form && other->isVisible()) {
            activate(other);
            return;
        }
    }
    // No other form is visible: the hidden form stays the active one until
    // another form is shown, and that form's showing deactivates it.
}

void Forms::activate(Form *form)
{
    if (m_active == form)
        return;
    Form *previous = m_active;
    m_active = form;
    if (previous)
        previous->Form_Deactivate();
    form->Form_Activate();
}

void Forms::unload(Form *form)
{
    if (!form || isUnloading(form) || !loaded().contains(form))
        return;
    m_unloading.insert(form);
    form->Form_Unload();
    form->QWidget::hide();
    m_loaded.removeIf([form](const QPointer<Form> &f) { return f.data() == form; });
    if (m_active == form)
        m_active = nullptr;
    form->deleteLater();
    if (m_loaded.isEmpty())
        emit lastFormUnloaded();
}
