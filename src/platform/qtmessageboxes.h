#pragma once

#include "platform/messageboxes.h"

// Message boxes as real modal QMessageBox dialogs over the active window.
class QtMessageBoxes final : public MessageBoxes
{
public:
    bool askYesNo(const QString &title, const QString &text) override;
    void inform(const QString &title, const QString &text) override;
    void warn(const QString &title, const QString &text) override;
};
