#include "platform/tabbutton.h"

#include <QPainter>

namespace {

// The grey shades of the classic Windows look.
const QColor face(0xC0, 0xC0, 0xC0);
const QColor light(0xDF, 0xDF, 0xDF);
const QColor shadow(0x80, 0x80, 0x80);

// Tabs that are not open sit this much lower, so the open one stands out.
constexpr int closedDrop = 2;

} // namespace

TabButton::TabButton(const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(caption);
    setToolTip(caption);
    setFocusPolicy(Qt::StrongFocus);
    setFont(captionFont());
}

void TabButton::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    update();
}

QFont TabButton::captionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(6.75);
    return font;
}

QSize TabButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()) + 8, metrics.height() * 2 + 4);
}

void TabButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect tab = rect();
    if (!m_open)
        tab.setTop(tab.top() + closedDrop);

    const int left = tab.left();
    const int top = tab.top();
    const int right = tab.right();
    const int bottom = tab.bottom();

    // Face, with the top corners cut by one pixel.
    painter.fillRect(tab.adjusted(1, 1, -1, 0), face);
    painter.setPen(Qt::white);
    painter.drawLine(left, top + 2, left, bottom);
    painter.drawPoint(left + 1, top + 1);
    painter.drawLine(left + 2, top, right - 2, top);
    painter.setPen(light);
    painter.drawLine(left + 1, top + 2, left + 1, bottom);
    painter.drawLine(left + 2, top + 1, right - 2, top + 1);
    painter.setPen(Qt::black);
    painter.drawPoint(right - 1, top + 1);
    painter.drawLine(right, top + 2, right, bottom);
    painter.setPen(shadow);
    painter.drawLine(right - 1, top + 2, right - 1, bottom);
    if (!m_open) {
        // A closed tab stands on the control's edge; the open one breaks it.
        painter.setPen(Qt::white);
        painter.drawLine(left, bottom, right, bottom);
    }

    // Two lines of caption just fit between the top edge and the bottom one.
    const QRect text = tab.adjusted(3, 1, -3, 0);
    drawCaption(painter, text);

    if (hasFocus()) {
        QPen dots(Qt::black);
        dots.setStyle(Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(text.adjusted(-1, 1, 0, -2));
    }
}

void TabButton::drawCaption(QPainter &painter, const QRect &area) const
{
    const QFontMetrics metrics(font());
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QString caption = text();
    int drawFlags = flags;
    // A caption too long for two lines is shown on one, cut short; the whole
    // caption stays in the tool tip and the accessible name.
    const QRect wrapped = metrics.boundingRect(area, flags, caption);
    if (wrapped.height() > area.height() || wrapped.width() > area.width()) {
        caption = metrics.elidedText(caption, Qt::ElideRight, area.width());
        drawFlags = Qt::AlignCenter;
    }

    if (isEnabled()) {
        painter.setPen(Qt::black);
        painter.drawText(area, drawFlags, caption);
    } else {
        // Greyed, engraved the way locked controls were drawn.
        painter.setPen(Qt::white);
        painter.drawText(area.translated(1, 1), drawFlags, caption);
        painter.setPen(shadow);
        painter.drawText(area, drawFlags, caption);
    }
}
