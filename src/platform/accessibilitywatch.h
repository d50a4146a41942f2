#pragma once

// Whether an assistive technology has asked for the program's accessibility.
// QAccessible::isActive() says so on a desktop with a screen reader; the
// activation is also remembered as it is announced, from the moment the
// game's library is loaded, so that the browser engine, which starts later,
// can tell even where the platform keeps no such state.
namespace AccessibilityWatch {
bool isActive();
} // namespace AccessibilityWatch
