#pragma once

#include "platform/messageboxes.h"

#include <QString>

// Message boxes that never open: every question gets the same answer, and
// the last box is kept so that a benchmark can tell a failed save from a
// good one.
class QuietMessageBoxes final : public MessageBoxes
{
public:
    bool answer = false;
    QString lastTitle;
    QString lastText;
    int warnings = 0;

    bool askYesNo(const QString &title, const QString &text) override;
    void inform(const QString &title, const QString &text) override;
    void warn(const QString &title, const QString &text) override;
};
