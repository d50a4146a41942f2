#pragma once

#include <QIcon>
#include <QString>

// The names under which the desktop knows the game: its application and
// organisation names (which also name the player's data folder), its
// version, and the desktop entry its windows belong to.
namespace ProgramIdentity {

// The reverse-DNS id, the name of the desktop entry without ".desktop".
QString appId();

// The game's icon in every size it comes in, for its windows.
QIcon icon();

// Sets the names on the application; they can be set before the
// application object exists.
void apply();

} // namespace ProgramIdentity
