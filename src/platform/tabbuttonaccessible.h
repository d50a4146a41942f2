#pragma once

#include <QAccessibleWidget>

class TabButton;

// What assistive technology sees of one tab: a page tab named by its
// caption, selected when open, disabled when locked, with a press action
// that opens it.
class TabButtonAccessible : public QAccessibleWidget
{
public:
    explicit TabButtonAccessible(TabButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    TabButton *button() const;
};
