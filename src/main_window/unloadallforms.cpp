#include "main_window/unloadallforms.h"

#include "platform/form.h"
#include "platform/forms.h"

#include <QPointer>

void UnloadAllForms(Forms &forms, const QString &formToIgnore)
{
    // Walk a snapshot: unload handlers re-enter and shrink the collection.
    const QList<Form *> snapshot = forms.loaded();
    QList<QPointer<Form>> walk(snapshot.cbegin(), snapshot.cend());
    for (const QPointer<Form> &form : walk) {
        if (form && form->name() != formToIgnore)
            forms.unload(form.data());
    }
}
