/*
 * Puts a verdict on the quiz window: the caption becomes the information frame's title, the text
 * goes into the information box, and a page, if given, is opened in the browser and written into
 * the address bar. The loosely typed absolute flag is judged by truthOf, which equalsFalse and
 * equalsTrue share, so a flag that is neither opens nothing.
 */
#include "results/showresult.h"

#include "platform/multilinetextbox.h"
#include "platform/webbrowser.h"
#include "quiz_window/quiz.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

const QString wrong = QStringLiteral("Wrong");
const QString wrongAnswer = QStringLiteral("Wrong answer");

// -1 for false, 1 for true, 0 for neither.
int truthOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : -1;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        // Only 0 and -1 count: 0 gives -1 (false) and -1 gives 1 (true), so an Int of 1 or 5
        // equals neither and opens no page.
        return value.toLongLong() == 0 ? -1 : value.toLongLong() == -1 ? 1 : 0;
    case QMetaType::QString: {
        const QString word = value.toString();
        if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return -1;
        if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return 1;
        return 0;
    }
    default:
        return 0;
    }
}

} // namespace

namespace RiddleSite {
QString pageAddress(const QString &page)
{
    return baseAddress + page + QStringLiteral(".htm");
}
} // namespace RiddleSite

bool equalsFalse(const QVariant &value)
{
    return truthOf(value) == -1;
}

bool equalsTrue(const QVariant &value)
{
    return truthOf(value) == 1;
}

QString ShowResult(Quiz &quiz, const QVariant &caption, const QVariant &text, const QVariant &page,
                   const QVariant &absolute)
{
    const QString captionText = caption.toString();
    quiz.Info_Frame->setTitle(captionText);
    // The caption is compared exactly, so "wrong" in lower case falls through and shows text as
    // given.
    if (captionText == wrong) {
        quiz.Info->setText(wrongAnswer);
        return QStringLiteral("ok");
    }
    quiz.Info->setText(text.toString());
    const QString pageText = page.toString();
    if (!pageText.isEmpty() && equalsFalse(absolute)) {
        quiz.WebBrowser->Navigate(RiddleSite::pageAddress(pageText));
        quiz.addressbar->setText(RiddleSite::pageAddress(pageText));
    } else if (!pageText.isEmpty() && equalsTrue(absolute)) {
        quiz.WebBrowser->Navigate(pageText);
        quiz.addressbar->setText(pageText);
    }
    return QStringLiteral("ok");
}
