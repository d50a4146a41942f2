/*
 * Implements the three MessageBoxes calls by running a modal QMessageBox, parented to whichever
 * window is active, through one shared helper that returns the button pressed.
 */
#include "platform/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButton run(QMessageBox::Icon icon, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

bool QtMessageBoxes::askYesNo(const QString &title, const QString &text)
{
    // Anything but the Yes button, including a box closed without a choice, gives false.
    return run(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessageBoxes::inform(const QString &title, const QString &text)
{
    run(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

void QtMessageBoxes::warn(const QString &title, const QString &text)
{
    run(QMessageBox::Warning, title, text, QMessageBox::Ok);
}
