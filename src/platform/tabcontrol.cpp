/*
 * Builds one hidden page and one TabButton per caption, lays the tabs out in rows of tabsPerRow
 * over pages that fill the whole control, and paints the raised panel beneath the rows. Tab clicks
 * come through a QButtonGroup whose ids are tab indexes and end in setCurrentIndex, the one place
 * that swaps the open tab and page, keeps the tabs raised, informs assistive technology and emits
 * currentChanged. Locking and Ctrl+Tab both go through it, and it refuses locked tabs.
 */
#include "platform/tabcontrol.h"

#include "platform/tabbutton.h"
#include "platform/tabbuttonaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>

namespace {

// One row of tabs; two rows (52 px) stay above the pages' frames at 56 px.
constexpr int rowHeight = 26;

const QColor face(0xC0, 0xC0, 0xC0);
const QColor light(0xDF, 0xDF, 0xDF);
const QColor shadow(0x80, 0x80, 0x80);

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    // Any other class gets nullptr, which leaves it to the other factories and Qt's defaults.
    if (className == QLatin1String("TabButton") && object && object->isWidgetType())
        return new TabButtonAccessible(static_cast<TabButton *>(object));
    if (className == QLatin1String("TabControl") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::PageTabList);
    return nullptr;
}

void installAccessibleFactory()
{
    // A function-local static runs the lambda once, so building many tab controls installs the
    // factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

TabControl::TabControl(const QStringList &captions, QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    installAccessibleFactory();

    // Pages first, tabs after: later siblings are drawn above earlier ones.
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto *page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        page->hide();
        m_pages.append(page);
    }
    for (const QString &caption : captions) {
        auto *tab = new TabButton(caption, this);
        // The group id is the tab's index, which idClicked hands straight to setCurrentIndex.
        m_group->addButton(tab, int(m_tabs.size()));
        m_tabs.append(tab);
    }
    connect(m_group, &QButtonGroup::idClicked, this, [this](int index) { setCurrentIndex(index); });

    if (!m_pages.isEmpty()) {
        m_current = 0;
        m_tabs.first()->setOpen(true);
        m_pages.first()->show();
    }
    layoutTabs();
}

QAbstractButton *TabControl::tabButton(int index) const
{
    return m_tabs.value(index);
}

QString TabControl::tabCaption(int index) const
{
    const QAbstractButton *tab = tabButton(index);
    return tab ? tab->text() : QString();
}

void TabControl::setCurrentIndex(int index)
{
    // Out-of-range and locked indexes are ignored, so no caller can open a locked tab.
    if (index < 0 || index >= count() || isTabLocked(index))
        return;
    if (index == m_current)
        return;
    const int previous = m_current;
    m_current = index;
    if (previous >= 0) {
        m_tabs.at(previous)->setOpen(false);
        m_pages.at(previous)->hide();
    }
    m_tabs.at(index)->setOpen(true);
    m_pages.at(index)->show();
    // Keep the tab rows above the pages, whatever was raised meanwhile.
    for (TabButton *tab : std::as_const(m_tabs))
        tab->raise();

    // Events are sent only while assistive technology is active; both the closed and the opened
    // tab report a change in their selected state.
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        if (previous >= 0) {
            QAccessibleStateChangeEvent closed(m_tabs.at(previous), changed);
            QAccessible::updateAccessibility(&closed);
        }
        QAccessibleStateChangeEvent opened(m_tabs.at(index), changed);
        QAccessible::updateAccessibility(&opened);
    }
    emit currentChanged(index);
}

bool TabControl::isTabLocked(int index) const
{
    const QAbstractButton *tab = tabButton(index);
    return tab && !tab->isEnabled();
}

void TabControl::setTabLocked(int index, bool locked)
{
    QAbstractButton *tab = tabButton(index);
    if (!tab)
        return;
    // A disabled button takes neither clicks nor focus nor keys.
    tab->setEnabled(!locked);
    if (!locked || index != m_current)
        return;
    // Example: tab 3 is open and is now being locked, and tab 0 is locked already, so the loop
    // opens tab 1. If every tab is locked, the locked tab stays open.
    if (!isTabLocked(0)) {
        setCurrentIndex(0);
        return;
    }
    // Tab 0 is locked as well: open the first tab that is not, if any.
    for (int i = 1; i < count(); ++i) {
        if (!isTabLocked(i)) {
            setCurrentIndex(i);
            return;
        }
    }
}

int TabControl::tabRowHeight()
{
    return 2 * rowHeight;
}

int TabControl::rowCount() const
{
    // Rounds up: 7 tabs at 5 per row take (7 + 4) / 5 = 2 rows, and 0 tabs take 0.
    return (count() + tabsPerRow - 1) / tabsPerRow;
}

int TabControl::nextUnlocked(int step) const
{
    for (int i = 1; i < count(); ++i) {
        // The second modulo keeps the result non-negative: with 10 tabs, current 0 and step -1, i
        // = 1 gives (-1 % 10 + 10) % 10 = 9.
        const int candidate = ((m_current + step * i) % count() + count()) % count();
        if (!isTabLocked(candidate))
            return candidate;
    }
    return -1;
}

void TabControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

void TabControl::layoutTabs()
{
    for (QWidget *page : std::as_const(m_pages))
        page->setGeometry(rect());
    for (int i = 0; i < count(); ++i) {
        const int column = i % tabsPerRow;
        // Multiplying before dividing makes widths differ by at most a pixel while the row spans
        // the full width: at width 102, columns start at 0, 20, 40, 61 and 81.
        const int left = column * width() / tabsPerRow;
        const int right = (column + 1) * width() / tabsPerRow;
        m_tabs.at(i)->setGeometry(left, (i / tabsPerRow) * rowHeight, right - left, rowHeight);
    }
}

void TabControl::paintEvent(QPaintEvent *)
{
    // The raised panel below the tab rows; the pages are transparent over it.
    QPainter painter(this);
    // The panel's top overlaps the bottom pixel row of the last tab row; with two rows it starts
    // at y = 51. A panel too short for its border is not drawn.
    const QRect panel = rect().adjusted(0, rowCount() * rowHeight - 1, 0, 0);
    if (panel.height() < 2)
        return;
    painter.fillRect(panel, face);
    painter.setPen(Qt::white);
    painter.drawLine(panel.topLeft(), panel.bottomLeft());
    painter.drawLine(panel.topLeft(), panel.topRight());
    painter.setPen(light);
    painter.drawLine(panel.left() + 1, panel.top() + 1, panel.left() + 1, panel.bottom() - 1);
    painter.setPen(Qt::black);
    painter.drawLine(panel.bottomLeft(), panel.bottomRight());
    painter.drawLine(panel.topRight(), panel.bottomRight());
    painter.setPen(shadow);
    painter.drawLine(panel.left() + 1, panel.bottom() - 1, panel.right() - 1, panel.bottom() - 1);
    painter.drawLine(panel.right() - 1, panel.top() + 1, panel.right() - 1, panel.bottom() - 1);
}

void TabControl::keyPressEvent(QKeyEvent *event)
{
    // Keys that the focused control inside did not take arrive here.
    const bool tabKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tabKey && (event->modifiers() & Qt::ControlModifier)) {
        // Shift+Ctrl+Tab may arrive as Backtab or as Tab with Shift held, so both count as going
        // back.
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        const int next = nextUnlocked(back ? -1 : 1);
        if (next >= 0) {
            setCurrentIndex(next);
            // Follow with the focus when it was on a tab, so Space stays on it.
            if (m_tabs.contains(qobject_cast<TabButton *>(focusWidget())))
                m_tabs.at(next)->setFocus(Qt::TabFocusReason);
        }
        // The key is accepted even when no other tab can open, so it does not travel on to the
        // parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
