#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class TabButton;

// The tabbed-dialog control: tabs in rows of five across the top, one page
// per tab, a lock per tab. Each page covers the whole control (the tab rows
// included), so that controls on a page are placed relative to the control,
// and the tab rows stay drawn above it. A locked tab is greyed and cannot be
// opened by mouse or keyboard; when the open tab is locked, tab 0 opens.
// Ctrl+Tab and Ctrl+Shift+Tab open the next and previous unlocked tab.
class TabControl : public QWidget
{
    Q_OBJECT

public:
    explicit TabControl(const QStringList &captions, QWidget *parent = nullptr);

    int count() const { return m_pages.size(); }
    QWidget *page(int index) const { return m_pages.value(index); }
    QString tabCaption(int index) const;
    QAbstractButton *tabButton(int index) const;

    int currentIndex() const { return m_current; }
    // Opens the tab unless it is locked.
    void setCurrentIndex(int index);

    bool isTabLocked(int index) const;
    void setTabLocked(int index, bool locked);

    // Height of the two tab rows of ten tabs, in pixels: pages' frames start
    // below it.
    static int tabRowHeight();

    static constexpr int tabsPerRow = 5;

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layoutTabs();
    int rowCount() const;
    // The nearest unlocked tab from the open one in the direction of step
    // (+1 or -1), going round; -1 if there is none.
    int nextUnlocked(int step) const;

    QList<TabButton *> m_tabs;
    QList<QWidget *> m_pages;
    QButtonGroup *m_group = nullptr;
    int m_current = -1;
};
