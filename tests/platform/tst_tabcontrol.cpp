/*
 * Tests TabControl, which makes one tab button and one page per caption, lays the tabs out five to
 * a row, and fills the whole control with each page. The current index picks the one visible page,
 * and currentChanged reports each change. Any tab can be locked, after which no mouse, key, call
 * or accessibility action opens it; locking the open tab falls back to tab 0. Cases that need
 * focus or keys take a shown, active control from makeShown, while the accessibility cases query
 * interfaces on controls that are never shown.
 */
#include "platform/tabcontrol.h"

#include "platform/tabbutton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Ten captions, which is the number that fills two rows of five.
const QStringList quizCaptions = {
    QStringLiteral("Pre-War"),       QStringLiteral("weapons"),
    QStringLiteral("soldier's life"), QStringLiteral("Looking for soldiers"),
    QStringLiteral("Middle East"),   QStringLiteral("Weapons"),
    QStringLiteral("Soldier's life"), QStringLiteral("Where in the world is..."),
    QStringLiteral("Propaganda"),    QStringLiteral("Misc"),
};

// The quiz window's tab control measures 5295 x 7335 twips.
const QSize quizSize(353, 489);

// The full-page frames on the quiz tabs start at 840 twips.
constexpr int pageFramesTop = 56;

// The open state is a TabButton member, so the plain button that tabButton returns is cast to
// reach it.
bool isOpen(const QAbstractButton *tab)
{
    return qobject_cast<const TabButton *>(tab)->isOpen();
}

QPoint centreOf(const QWidget *widget)
{
    return widget->geometry().center();
}

} // namespace

class TabControlTest : public QObject
{
    Q_OBJECT

private:
    // A shown, active control with the quiz captions, so focus and keys work.
    std::unique_ptr<TabControl> makeShown()
    {
        // The control gets the ten quiz captions at the quiz window's size, so two full rows are
        // laid out.
        auto control = std::make_unique<TabControl>(quizCaptions);
        control->resize(quizSize);
        control->show();
        control->activateWindow();
        if (!QTest::qWaitForWindowActive(control.get()))
            qWarning("the tab control's window did not become active");
        return control;
    }

    // Locks every index that is not listed and unlocks every listed one, so the result doesn't
    // depend on earlier locks. Every list passed in this document includes tab 0.
    static void lockAllBut(TabControl &control, const QList<int> &open)
    {
        for (int i = 0; i < control.count(); ++i)
            control.setTabLocked(i, !open.contains(i));
    }

private slots:
    void captions_data();
    void captions();
    void tenTabsInTwoRowsAboveThePages();
    void rowsOfFive_data();
    void rowsOfFive();
    void tabsStayAbovePageContents();
    void onlyTheOpenPageIsVisible();
    void clickOpensTab();
    void lockedTabCannotBeOpened_data();
    void lockedTabCannotBeOpened();
    void lockingTheOpenTabOpensTabZero();
    void unlockingLetsTheTabOpen();
    void keyboardTabAndSpace();
    void ctrlTabSkipsLockedTabs_data();
    void ctrlTabSkipsLockedTabs();
    void arrowKeysSkipLockedTabs();
    void accessibleTabs_data();
    void accessibleTabs();
    void accessiblePressAction();
    void accessibleControl();
};

void TabControlTest::captions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    for (int i = 0; i < quizCaptions.size(); ++i)
        QTest::addRow("tab %d", i) << i << quizCaptions.at(i);
}

void TabControlTest::captions()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    TabControl control(quizCaptions);
    QCOMPARE(control.count(), 10);
    QCOMPARE(control.tabCaption(index), caption);
    QVERIFY(control.tabButton(index));
    QCOMPARE(control.tabButton(index)->text(), caption);
    QCOMPARE(control.tabButton(index)->font().family(), QStringLiteral("Arial"));
    // The tab caption font is fixed at Arial 6.75 points.
    QCOMPARE(control.tabButton(index)->font().pointSizeF(), 6.75);
}

void TabControlTest::tenTabsInTwoRowsAboveThePages()
{
    auto shown = makeShown();
    TabControl &control = *shown;
    // Index 10 is one past the last of ten tabs, and both lookups must return null for it.
    QVERIFY(!control.tabButton(10));
    QVERIFY(!control.page(10));
    // The tab rows must end no lower than the top of the page frames, so no tab hides a frame.
    QVERIFY(TabControl::tabRowHeight() <= pageFramesTop);

    QSet<QAbstractButton *> distinct;
    for (int i = 0; i < 10; ++i) {
        const QRect tab = control.tabButton(i)->geometry();
        // i - i % 5 is the first tab of i's row; for i = 7 that is 5.
        const QRect firstOfRow = control.tabButton(i - i % 5)->geometry();
        distinct.insert(control.tabButton(i));
        QCOMPARE(tab.top(), firstOfRow.top());
        QCOMPARE(tab.height(), firstOfRow.height());
        // bottom() is the last pixel row, so the strict less-than keeps each tab within the first
        // tabRowHeight rows.
        QVERIFY2(tab.bottom() < TabControl::tabRowHeight(), qPrintable(QString::number(i)));
        QVERIFY(tab.height() >= 20);
        if (i % 5 > 0) // side by side, no gap, no overlap
            QCOMPARE(tab.left(), control.tabButton(i - 1)->geometry().right() + 1);
        else
            QCOMPARE(tab.left(), 0);
        // The fifth tab of each row ends at the control's last column, 352 for the 353-wide
        // control, so the five tabs share the whole width.
        if (i % 5 == 4)
            QCOMPARE(tab.right(), quizSize.width() - 1);
    }
    // Ten distinct pointers show that each index has its own button.
    QCOMPARE(distinct.size(), 10);
    // Tabs 5 to 9 form the second row, below the first.
    QCOMPARE(control.tabButton(5)->geometry().top(), control.tabButton(0)->geometry().bottom() + 1);
}

void TabControlTest::rowsOfFive_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("rows");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("five") << 5 << 1;
    QTest::newRow("six") << 6 << 2;
    // Twelve tabs fill 0 to 4 and 5 to 9, and then tabs 10 and 11 start a third row.
    QTest::newRow("twelve") << 12 << 3;
}

void TabControlTest::rowsOfFive()
{
    QFETCH(int, tabs);
    QFETCH(int, rows);
    QStringList captions;
    for (int i = 0; i < tabs; ++i)
        captions << QStringLiteral("Tab %1").arg(i);
    TabControl control(captions);
    control.resize(quizSize);
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    QCOMPARE(control.count(), tabs);
    QSet<int> tops;
    for (int i = 0; i < tabs; ++i) {
        tops.insert(control.tabButton(i)->geometry().top());
        // Tab i must stand in the same column as tab i % 5 of the first row; for example, tab 11
        // lines up with tab 1.
        QCOMPARE(control.tabButton(i)->geometry().left(), control.tabButton(i % 5)->geometry().left());
    }
    QCOMPARE(tops.size(), rows);
}

void TabControlTest::tabsStayAbovePageContents()
{
    auto control = makeShown();
    for (int index : {0, 3, 9}) {
        // Something on the page that covers the whole control, tab rows included.
        auto *cover = new QWidget(control->page(index));
        cover->setGeometry(control->page(index)->rect());
        // The cover must be shown explicitly, because a child added to a widget that is already
        // shown stays hidden until then.
        cover->show();
        control->setCurrentIndex(index);
        // Each page fills the whole control, tab rows included, so only the stacking order keeps
        // the tabs reachable.
        QCOMPARE(control->page(index)->geometry(), control->rect());
        for (int tab = 0; tab < control->count(); ++tab)
            QCOMPARE(control->childAt(centreOf(control->tabButton(tab))), control->tabButton(tab));
        // Below the tab rows, the page's own controls are reached.
        QCOMPARE(control->childAt(QPoint(100, pageFramesTop + 10)), cover);
    }
}

void TabControlTest::onlyTheOpenPageIsVisible()
{
    auto control = makeShown();
    QSignalSpy changed(control.get(), &TabControl::currentChanged);
    // Tab 0 is open from construction, so setting it emits nothing and only three changes follow.
    for (int index : {0, 4, 9, 2}) {
        control->setCurrentIndex(index);
        QCOMPARE(control->currentIndex(), index);
        for (int i = 0; i < control->count(); ++i)
            QCOMPARE(control->page(i)->isVisible(), i == index);
        QVERIFY(isOpen(control->tabButton(index)));
    }
    QCOMPARE(changed.size(), 3); // 0 was open already
    // at(2) is the third emission, and its first argument is the new index, 2.
    QCOMPARE(changed.at(2).at(0).toInt(), 2);
}

void TabControlTest::clickOpensTab()
{
    auto control = makeShown();
    QSignalSpy changed(control.get(), &TabControl::currentChanged);
    QTest::mouseClick(control->tabButton(7), Qt::LeftButton);
    QCOMPARE(control->currentIndex(), 7);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 7);
    QVERIFY(control->page(7)->isVisible());
    QVERIFY(!control->page(0)->isVisible());

    // Clicking the open tab again changes nothing.
    QTest::mouseClick(control->tabButton(7), Qt::LeftButton);
    QCOMPARE(changed.size(), 1);
    QVERIFY(isOpen(control->tabButton(7)));
    QVERIFY(!isOpen(control->tabButton(0)));
}

void TabControlTest::lockedTabCannotBeOpened_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("first row") << 1;
    QTest::newRow("end of first row") << 4;
    QTest::newRow("second row") << 5;
    QTest::newRow("last") << 9;
}

void TabControlTest::lockedTabCannotBeOpened()
{
    QFETCH(int, tab);
    auto control = makeShown();
    // Only this tab is locked, so tab 0, open since construction, stays unlocked.
    control->setTabLocked(tab, true);
    QVERIFY(control->isTabLocked(tab));
    QVERIFY(!control->isTabLocked(0));
    QSignalSpy changed(control.get(), &TabControl::currentChanged);

    // Four routes are tried in turn: the mouse, setCurrentIndex, Space after giving the tab focus,
    // and a direct click(). None of them may open the tab or emit a change.
    QTest::mouseClick(control->tabButton(tab), Qt::LeftButton);
    control->setCurrentIndex(tab);
    control->tabButton(tab)->setFocus();
    QTest::keyClick(control->tabButton(tab), Qt::Key_Space);
    control->tabButton(tab)->click();

    QCOMPARE(control->currentIndex(), 0);
    QVERIFY(changed.isEmpty());
    QVERIFY(!control->page(tab)->isVisible());
    QVERIFY(control->page(0)->isVisible());
    QVERIFY(!isOpen(control->tabButton(tab)));
    // The locked tab also refuses focus, so the setFocus call above leaves it unfocused.
    QVERIFY(!control->tabButton(tab)->hasFocus());
}

void TabControlTest::lockingTheOpenTabOpensTabZero()
{
    auto control = makeShown();
    control->setCurrentIndex(3);
    QSignalSpy changed(control.get(), &TabControl::currentChanged);

    // Locking the open tab switches to tab 0 and emits currentChanged(0) exactly once.
    control->setTabLocked(3, true);
    QCOMPARE(control->currentIndex(), 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    QVERIFY(control->page(0)->isVisible());
    QVERIFY(!control->page(3)->isVisible());
    QVERIFY(isOpen(control->tabButton(0)));
    QVERIFY(!isOpen(control->tabButton(3)));

    // Locking a tab that is not open leaves the open one alone.
    control->setCurrentIndex(2);
    changed.clear();
    // Tab 5 is not the open tab, so the current index stays at 2.
    control->setTabLocked(5, true);
    QCOMPARE(control->currentIndex(), 2);
    QVERIFY(changed.isEmpty());
}

void TabControlTest::unlockingLetsTheTabOpen()
{
    auto control = makeShown();
    control->setTabLocked(2, true);
    QTest::mouseClick(control->tabButton(2), Qt::LeftButton);
    QCOMPARE(control->currentIndex(), 0);

    // Unlocking takes effect at once. The spy is created after it, so it counts only the click
    // that follows.
    control->setTabLocked(2, false);
    QVERIFY(!control->isTabLocked(2));
    QSignalSpy changed(control.get(), &TabControl::currentChanged);
    QTest::mouseClick(control->tabButton(2), Qt::LeftButton);
    QCOMPARE(control->currentIndex(), 2);
    QCOMPARE(changed.size(), 1);
    QVERIFY(control->page(2)->isVisible());
}

void TabControlTest::keyboardTabAndSpace()
{
    auto control = makeShown();
    lockAllBut(*control, {0, 3});
    control->tabButton(0)->setFocus();
    QVERIFY(control->tabButton(0)->hasFocus());

    // Tab passes over the locked tabs 1 and 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control->tabButton(3));
    // Moving focus onto a tab doesn't open it; only Space does that.
    QCOMPARE(control->currentIndex(), 0);

    QSignalSpy changed(control.get(), &TabControl::currentChanged);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(control->currentIndex(), 3);
    QCOMPARE(changed.size(), 1);
}

void TabControlTest::ctrlTabSkipsLockedTabs_data()
{
    QTest::addColumn<QList<int>>("unlocked");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("back");
    QTest::addColumn<int>("expected");
    // Each row gives the tabs left unlocked, the tab opened first, whether to go back, and the tab
    // expected after one key press.
    QTest::newRow("next") << QList<int>{0, 1, 2, 3} << 1 << false << 2;
    QTest::newRow("next over locked") << QList<int>{0, 3} << 0 << false << 3;
    QTest::newRow("next goes round") << QList<int>{0, 1, 2, 3} << 3 << false << 0;
    QTest::newRow("previous") << QList<int>{0, 1, 2, 3} << 2 << true << 1;
    // Going back from tab 0 wraps round past tabs 9 to 4, which are all locked, and lands on 3.
    QTest::newRow("previous goes round over locked") << QList<int>{0, 1, 2, 3} << 0 << true << 3;
    // With only tab 0 unlocked, the next tab that can be opened is 0 itself, so nothing changes.
    QTest::newRow("only tab 0 open") << QList<int>{0} << 0 << false << 0;
}

void TabControlTest::ctrlTabSkipsLockedTabs()
{
    QFETCH(QList<int>, unlocked);
    QFETCH(int, start);
    QFETCH(bool, back);
    QFETCH(int, expected);
    auto control = makeShown();
    lockAllBut(*control, unlocked);
    control->setCurrentIndex(start);
    QCOMPARE(control->currentIndex(), start);

    // From a control on the open page, as from a tab.
    auto *box = new QWidget(control->page(start));
    box->setFocusPolicy(Qt::StrongFocus);
    box->setGeometry(10, 100, 50, 20);
    box->show();
    box->setFocus();
    QCOMPARE(QApplication::focusWidget(), box);

    if (back)
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(control->currentIndex(), expected);
    QVERIFY(control->page(expected)->isVisible());
}

void TabControlTest::arrowKeysSkipLockedTabs()
{
    auto control = makeShown();
    lockAllBut(*control, {0, 2, 7});
    control->tabButton(0)->setFocus();

    // Arrows move among the tabs that can be opened; Space opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Right from tab 0 passes over locked tab 1 and reaches tab 2.
    QCOMPARE(QApplication::focusWidget(), control->tabButton(2));
    // Down moves focus on to tab 7. Focus moves alone, and the open tab stays 0 until Space is
    // pressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), control->tabButton(7));
    QCOMPARE(control->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(control->currentIndex(), 7);
}

void TabControlTest::accessibleTabs_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("locked");
    // This gives ten unlocked rows and nine locked ones, because tab 0 gets no locked row.
    for (int i = 0; i < quizCaptions.size(); ++i) {
        QTest::addRow("tab %d open to the player", i) << i << false;
        if (i > 0)
            QTest::addRow("tab %d locked", i) << i << true;
    }
}

void TabControlTest::accessibleTabs()
{
    QFETCH(int, tab);
    QFETCH(bool, locked);
    TabControl control(quizCaptions);
    // Passing false leaves an unlocked row as it was built.
    control.setTabLocked(tab, locked);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control.tabButton(tab));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::PageTab);
    QCOMPARE(iface->text(QAccessible::Name), quizCaptions.at(tab));
    // A locked tab is reported as disabled, and only tab 0, open from the start, is reported as
    // selected.
    QCOMPARE(bool(iface->state().disabled), locked);
    QCOMPARE(bool(iface->state().selected), tab == 0);
    // The tab's accessible parent is the tab list, which accessibleControl checks from the other
    // side.
    QCOMPARE(iface->parent()->role(), QAccessible::PageTabList);

    // Unlocking shows through at once.
    control.setTabLocked(tab, false);
    // The same interface, queried before the change, already reports the new state, so the state
    // must be read live rather than kept from the query.
    QVERIFY(!iface->state().disabled);
    control.setCurrentIndex(tab);
    QVERIFY(iface->state().selected);
}

void TabControlTest::accessiblePressAction()
{
    TabControl control(quizCaptions);
    control.setTabLocked(4, true);
    QSignalSpy changed(&control, &TabControl::currentChanged);

    QAccessibleActionInterface *locked =
        QAccessible::queryAccessibleInterface(control.tabButton(4))->actionInterface();
    QVERIFY(locked);
    QVERIFY(locked->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The locked tab still offers the press action, but performing it leaves tab 0 open and emits
    // nothing.
    locked->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(control.currentIndex(), 0);
    QVERIFY(changed.isEmpty());

    QAccessibleActionInterface *open =
        QAccessible::queryAccessibleInterface(control.tabButton(6))->actionInterface();
    open->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(control.currentIndex(), 6);
    QCOMPARE(changed.size(), 1);
}

void TabControlTest::accessibleControl()
{
    TabControl control(quizCaptions);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&control);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::PageTabList);
    int tabs = 0;
    for (int i = 0; i < iface->childCount(); ++i) {
        // Children are counted by role, so a child of any other role does not add to the ten.
        if (iface->child(i)->role() == QAccessible::PageTab)
            ++tabs;
    }
    QCOMPARE(tabs, 10);
}

QTEST_MAIN(TabControlTest)
#include "tst_tabcontrol.moc"
