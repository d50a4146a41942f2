#include "main_window/yearanswers.h"

#include <QStringList>

namespace YearAnswers {

Verdict judge(int row, const QString &text)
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
    if (text.isEmpty())
        return Verdict::Empty;
    if (row < 0 || row >= int(std::size(accepted)))
        return Verdict::Wrong;
    return accepted[row].contains(text, Qt::CaseSensitive) ? Verdict::Right : Verdict::Wrong;
}

QString statusCaption(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return QStringLiteral("OK");
    case Verdict::Wrong:
        return QStringLiteral("NO");
    case Verdict::Empty:
        break;
    }
    return {};
}

} // namespace YearAnswers
