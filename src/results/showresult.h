#pragma once

#include <QString>
#include <QVariant>

class Quiz;

namespace RiddleSite {
// The riddle site: a page is this address, the page name and ".htm".
inline const QString baseAddress = QStringLiteral("http://devuvoz.localhost:1910/vb/Devuvoz/");
QString pageAddress(const QString &page);
} // namespace RiddleSite

// Shows a verdict on the quiz window: caption as the information frame's
// caption, text in the information box, and, unless page is empty, opens
// page in the browser pane and shows its address: a riddle-site page name
// when absolute equals false, a complete address when it equals true. The
// caption "Wrong" shows "Wrong answer" and opens nothing. Returns "ok".
QString ShowResult(Quiz &quiz, const QVariant &caption, const QVariant &text = {}, const QVariant &page = {},
                   const QVariant &absolute = {});

// How the loosely typed absolute flag compares with true and false: a truth
// value, a whole number (0 false, -1 true) or the words "True" and "False".
// Anything else, an omitted flag included, equals neither.
bool equalsFalse(const QVariant &value);
bool equalsTrue(const QVariant &value);
