/*
 * Holds the accepted answers of the ten year rows and turns a typed answer into a verdict and the
 * caption it shows; judge looks the row up in acceptedForms, and statusCaption maps the verdict.
 */
#include "main_window/yearanswers.h"

#include <iterator>

namespace YearAnswers {

QStringList acceptedForms(int row)
{
    static const QStringList accepted[] = {
        {QStringLiteral("quillobar"), QStringLiteral("quillobur")},
        {QStringLiteral("plumbstone")},
        {QStringLiteral("wisps")},
        {QStringLiteral("harbour")},
        {QStringLiteral("gallimore")},
        {QStringLiteral("veranda")},
        {QStringLiteral("kettle")},
        {QStringLiteral("ribbon"), QStringLiteral("seagull"), QStringLiteral("seagulls")},
        {QStringLiteral("tapmarble")},
        {QStringLiteral("atfpsfjuvrtrcztd")},
    };
    // A row out of range gets an empty list, so judge calls any non-empty text there Wrong.
    if (row < 0 || row >= int(std::size(accepted)))
        return {};
    return accepted[row];
}

Verdict judge(int row, const QString &text)
{
    if (text.isEmpty())
        return Verdict::Empty;
    // Exact match only: "Kettle" in row 6 is Wrong.
    return acceptedForms(row).contains(text, Qt::CaseSensitive) ? Verdict::Right : Verdict::Wrong;
}

QString statusCaption(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return QStringLiteral("OK");
    case Verdict::Wrong:
        return QStringLiteral("NO");
    case Verdict::Empty:
        // Empty falls through to the empty caption, which clears the row's status.
        break;
    }
    return {};
}

} // namespace YearAnswers
