/*
 * Builds the fonts the windows ask for by their Windows names, registering fallback families for
 * those names once per process.
 */
#include "platform/fonts.h"

#include <QStringList>

namespace {

QFont font(const QString &family, qreal pointSize, bool bold)
{
    // A function-local static runs its initialiser once, on the first call, so the substitutions
    // are in place before the first font is made.
    static const bool substituted = [] {
        const QStringList fallbacks{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), fallbacks);
        QFont::insertSubstitutions(QStringLiteral("Arial"), fallbacks);
        return true;
    }();
    Q_UNUSED(substituted);
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

} // namespace

namespace Fonts {

QFont msSansSerif(qreal pointSize, bool bold)
{
    return font(QStringLiteral("MS Sans Serif"), pointSize, bold);
}

QFont arial(qreal pointSize, bool bold)
{
    return font(QStringLiteral("Arial"), pointSize, bold);
}

} // namespace Fonts
