/*
 * Records the title and text of every box instead of showing it; each question returns the preset
 * answer, and warnings are also counted.
 */
#include "quietmessageboxes.h"

bool QuietMessageBoxes::askYesNo(const QString &title, const QString &text)
{
    lastTitle = title;
    lastText = text;
    return answer;
}

void QuietMessageBoxes::inform(const QString &title, const QString &text)
{
    lastTitle = title;
    lastText = text;
}

void QuietMessageBoxes::warn(const QString &title, const QString &text)
{
    lastTitle = title;
    lastText = text;
    ++warnings;
}
