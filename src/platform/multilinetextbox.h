#pragma once

#include <QPlainTextEdit>

// A multi-line text box whose text, as the game reads and writes it, breaks
// lines with CR LF; on screen the breaks are ordinary paragraph breaks.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
};
