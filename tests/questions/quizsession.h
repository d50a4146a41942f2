#pragma once

// Helpers shared by the window-level tests of the question checks: the game
// opened into the quiz window, and clicks as the player makes them.

#include "main_window/main.h"
#include "platform/picturebutton.h"
#include "platform/tabcontrol.h"
#include "platform/webbrowser.h"
#include "quiz_window/quiz.h"
#include "results/showresult.h"
#include "support/gamefixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace QuizSession {

inline const QStringList yearAnswers{"quillobar", "plumbstone", "wisps",   "harbour",   "gallimore",
                                     "veranda",   "kettle",     "seagull", "tapmarble", "atfpsfjuvrtrcztd"};

inline QString riddlePage(const QString &name)
{
    return RiddleSite::baseAddress + name + QStringLiteral(".htm");
}

inline QByteArray lines(const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &text : texts)
        bytes += text.toLatin1() + "\r\n";
    return bytes;
}

// The year-answers window with its ten right answers typed, checked: the
// quiz window is open and activated. Null when the quiz did not open.
inline Quiz *openQuiz(GameFixture &game)
{
    auto *main = new Main(game.context());
    main->Show();
    for (int i = 0; i < Main::rowCount; ++i) {
        main->box[i]->clear();
        QTest::keyClicks(main->box[i], yearAnswers[i]);
    }
    QTest::mouseClick(main->check, Qt::LeftButton);
    return qobject_cast<Quiz *>(game.forms.find(QStringLiteral("Quiz")));
}

// Which tabs are locked, tab 0 first.
inline QList<bool> locks(const Quiz &quiz)
{
    QList<bool> locked;
    for (int tab = 0; tab < quiz.SSTab1->count(); ++tab)
        locked << quiz.SSTab1->isTabLocked(tab);
    return locked;
}

// Every tab locked but tab 0 and the given ones.
inline QList<bool> lockedExcept(const QList<int> &open)
{
    QList<bool> locked(10, true);
    locked[0] = false;
    for (int tab : open)
        locked[tab] = false;
    return locked;
}

inline bool paneShown(const Quiz &quiz)
{
    bool shown = !quiz.WebBrowser->isHidden() && !quiz.addressbar->isHidden();
    for (const PictureButton *picture : quiz.nav)
        shown = shown && !picture->isHidden();
    return shown;
}

// The tab whose page holds the widget, or -1.
inline int tabOf(const Quiz &quiz, const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        for (int tab = 0; tab < quiz.SSTab1->count(); ++tab) {
            if (quiz.SSTab1->page(tab) == w)
                return tab;
        }
    }
    return -1;
}

// Opens the tab with a mouse click on its tab button; a locked tab stays
// closed. True when the tab is open afterwards.
inline bool openTab(Quiz &quiz, int tab)
{
    QTest::mouseClick(quiz.SSTab1->tabButton(tab), Qt::LeftButton);
    return quiz.SSTab1->currentIndex() == tab;
}

// Opens the button's tab and clicks the button, as the player does. False
// (and no click) when the tab is locked or the button cannot be seen.
inline bool clickOnItsTab(Quiz &quiz, QPushButton *button)
{
    if (!openTab(quiz, tabOf(quiz, button)) || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Replaces the box's text by typing, as the player does: select all, type.
inline void typeInto(QLineEdit *box, const QString &text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

} // namespace QuizSession
