#pragma once

#include <QAbstractButton>

// One tab of the tab control, drawn in the classic grey tabbed-dialog look:
// the open tab raised, a locked (disabled) tab greyed. Tabs are not
// checkable buttons: checkable buttons in a group would take Tab focus only
// on the checked one, and every tab is meant to be reachable with Tab.
class TabButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit TabButton(const QString &caption, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Whether this tab's page is the open one; the control sets it.
    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    // The font of the tab captions: 6.75-point Arial.
    static QFont captionFont();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawCaption(QPainter &painter, const QRect &area) const;

    bool m_open = false;
};
