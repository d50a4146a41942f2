#pragma once

#include <QString>

// The passwords of boxes 13 to 16: the "weapons" tab's and the three chapter
// passwords of the tab "Looking for soldiers".
namespace QuizPasswords {

inline constexpr int firstBox = 13;
inline constexpr int lastBox = 16;

// The password the box accepts; empty for a box that holds none.
QString ofBox(int box);
// As the box's Check button judges it: the whole text, ignoring case.
bool accepts(int box, const QString &text);

} // namespace QuizPasswords
