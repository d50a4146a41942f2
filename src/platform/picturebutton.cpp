/*
 * Draws a picture as a button, with keyboard focus, a pressed offset, a dotted focus frame and
 * activation by Enter.
 */
#include "platform/picturebutton.h"

#include <QKeyEvent>
#include <QPainter>

PictureButton::PictureButton(const QString &resource, const QString &name, QWidget *parent)
    : QAbstractButton(parent)
    , m_picture(resource)
{
    if (m_picture.isNull())
        qWarning("PictureButton: cannot load the picture %s", qPrintable(resource));
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
}

QSize PictureButton::sizeHint() const
{
    // A picture that failed to load still gets a 16 by 16 size hint, so a layout gives the control
    // some room.
    return m_picture.isNull() ? QSize(16, 16) : m_picture.size();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pressed, the picture moves one pixel down and to the right.
    const QRect target = isDown() ? rect().translated(1, 1) : rect();
    painter.drawPixmap(target, m_picture);

    if (hasFocus()) {
        QPen dots(Qt::black);
        dots.setStyle(Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        // The frame sits at most 3 pixels in, and less in small buttons: 40 by 20 gives 3, 8 by 8
        // gives 2. The extra -1 is needed because a one-pixel outline is drawn one pixel wider and
        // taller than its rectangle.
        const int inset = qMin(3, qMin(width(), height()) / 4);
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    // Space is handled by the base class; Enter activates a picture too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
