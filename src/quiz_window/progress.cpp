/*
 * Counts the right answer boxes by a case-insensitive whole-text match against row 1 of the answer
 * table, and maps that count to unlocked tabs and to the final step.
 */
#include "quiz_window/progress.h"

#include "quiz_window/answermatch.h"

namespace Progress {

bool isRight(const QString &text, const QString &accepted)
{
    return AnswerMatch::ignoringCase(text, accepted);
}

int countRight(const QStringList &boxTexts, const AnswerTable &table)
{
    int count = 0;
    // Stops at the shorter of the box list and the 21 table columns; boxes beyond that are never
    // counted.
    for (int k = 0; k < boxTexts.size() && k < int(table[1].size()); ++k) {
        if (isRight(boxTexts[k], table[1][k]))
            ++count;
    }
    return count;
}

QList<int> tabsUnlockedBy(int count)
{
    QList<int> tabs;
    // The thresholds add up: a count of 7 gives tabs 1 and 2, and 14 gives all three.
    if (count >= 6)
        tabs << 1;
    if (count >= 7)
        tabs << 2;
    if (count >= 14)
        tabs << 3;
    return tabs;
}

bool showsLastStep(int count, int boxCount)
{
    // Exact equality: any count other than boxCount never shows it.
    return count == boxCount;
}

} // namespace Progress
