#pragma once

#include <QFont>

// The fonts the windows name. "MS Sans Serif" and Arial are not on Linux:
// both resolve to Liberation Sans (metric-compatible with Arial) and, if that
// is missing, to the system's sans-serif font.
namespace Fonts {

QFont msSansSerif(qreal pointSize, bool bold = false);
QFont arial(qreal pointSize, bool bold = false);
// The windows' own font, where a control sets none.
inline QFont windowDefault() { return msSansSerif(8.25); }

} // namespace Fonts
