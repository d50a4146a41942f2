#pragma once

#include <QString>

// The few message boxes the game shows, behind one small interface: the
// program answers them with real dialogs, the tests with a script.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // A question with Yes and No buttons and no icon; true means Yes.
    virtual bool askYesNo(const QString &title, const QString &text) = 0;
    // A notice with a single OK button and no icon.
    virtual void inform(const QString &title, const QString &text) = 0;
    // A failure the player must know about (a file that cannot be read or
    // written), with a single OK button and a warning icon.
    virtual void warn(const QString &title, const QString &text) = 0;
};
