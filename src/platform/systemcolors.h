#pragma once

#include <QColor>

// The Windows system colours that the windows name, as one fixed palette:
// Linux has no equivalent, and every pair the windows use stays readable.
namespace SystemColors {

inline QColor desktop() { return QColor(0x00, 0x4E, 0x98); }          // 1, COLOR_BACKGROUND
inline QColor activeCaption() { return QColor(0xA6, 0xCA, 0xF0); }    // 2, COLOR_ACTIVECAPTION
inline QColor inactiveCaption() { return QColor(0x80, 0x80, 0x80); }  // 3, COLOR_INACTIVECAPTION
inline QColor menu() { return QColor(0xD4, 0xD0, 0xC8); }             // 4, COLOR_MENU
inline QColor windowFrame() { return QColor(0x00, 0x00, 0x00); }      // 6, COLOR_WINDOWFRAME
inline QColor menuText() { return QColor(0x00, 0x00, 0x00); }         // 7, COLOR_MENUTEXT
inline QColor windowText() { return QColor(0x00, 0x00, 0x00); }       // 8, COLOR_WINDOWTEXT

} // namespace SystemColors
