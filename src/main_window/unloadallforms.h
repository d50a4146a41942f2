#pragma once

#include <QString>

class Forms;

// Unloads, in load order, every loaded form whose name differs from
// formToIgnore (exact comparison). A form already being unloaded is skipped,
// which ends the recursion through the forms' own unload handlers.
void UnloadAllForms(Forms &forms, const QString &formToIgnore);
