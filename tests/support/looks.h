#pragma once

#include "platform/multilinetextbox.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

// How a control looks, as a window's layout gives it; a part left empty
// (no text, an empty family, an invalid colour) is not compared.
struct Look
{
    QString text;
    QRect twips;
    QString family = {};
    qreal pointSize = 0;
    bool bold = false;
    QColor background = {};
    QColor foreground = {};
};
Q_DECLARE_METATYPE(Look)

namespace Looks {

// The fixed palette the windows use, written out here rather than taken
// from the program.
namespace Colour {
inline const QColor black(0, 0, 0);
inline const QColor orange(255, 128, 0);
inline const QColor desktop(0x00, 0x4E, 0x98);
inline const QColor activeCaption(0xA6, 0xCA, 0xF0);
inline const QColor inactiveCaption(0x80, 0x80, 0x80);
inline const QColor menu(0xD4, 0xD0, 0xC8);
} // namespace Colour

// The text a control shows: a label's without its markup, a frame's title.
inline QString shownText(const QWidget *w)
{
    if (const auto *box = qobject_cast<const MultiLineTextBox *>(w))
        return box->text();
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (!rich)
            return label->text();
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(w))
        return box->text();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(w))
        return text->toPlainText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        return frame->title();
    return w->windowTitle();
}

// What differs from the look, empty when nothing does.
inline QString differences(const QWidget *w, const Look &look)
{
    if (!w)
        return QStringLiteral("no such control");
    QStringList found;
    if (!look.text.isNull() && shownText(w) != look.text)
        found << QStringLiteral("text \"%1\"").arg(shownText(w));
    const QRect rect = w->isWindow() ? QRect(QPoint(0, 0), w->size()) : w->geometry();
    if (rect != Twips::rect(look.twips.x(), look.twips.y(), look.twips.width(), look.twips.height()))
        found << QStringLiteral("rectangle %1,%2 %3x%4 pixels").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    if (!look.family.isEmpty()) {
        const QFont f = w->font();
        if (f.family() != look.family || f.pointSizeF() != look.pointSize || f.bold() != look.bold)
            found << QStringLiteral("font %1 %2 %3").arg(f.family()).arg(f.pointSizeF()).arg(f.bold() ? "bold" : "normal");
    }
    const QColor background = w->palette().color(w->backgroundRole());
    if (look.background.isValid() && background != look.background)
        found << QStringLiteral("background %1").arg(background.name());
    const QColor foreground = w->palette().color(w->foregroundRole());
    if (look.foreground.isValid() && foreground != look.foreground)
        found << QStringLiteral("text colour %1").arg(foreground.name());
    return found.join(QStringLiteral(", "));
}

} // namespace Looks
