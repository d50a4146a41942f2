/*
 * Gives assistive technology a page-tab view of one TabButton. Its name falls back to the caption,
 * its state adds selectable and selected from the tab's open flag, and a press action clicks the
 * button, which reaches the tab control through its button group.
 */
#include "platform/tabbuttonaccessible.h"

#include "platform/tabbutton.h"

TabButtonAccessible::TabButtonAccessible(TabButton *button)
    : QAccessibleWidget(button, QAccessible::PageTab)
{
}

TabButton *TabButtonAccessible::button() const
{
    // The cast holds because the factory builds this interface only over a TabButton.
    return static_cast<TabButton *>(widget());
}

QString TabButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString name = button()->accessibleName();
        return name.isEmpty() ? button()->text() : name;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State TabButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The base class reports a disabled widget already; a locked tab is one.
    state.selectable = true;
    state.selected = button()->isOpen();
    return state;
}

QStringList TabButtonAccessible::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void TabButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // click() does nothing on a disabled, that is locked, tab.
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList TabButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    // Space is named because a focused button clicks on Space.
    if (actionName == pressAction())
        return QStringList(QStringLiteral("Space"));
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
