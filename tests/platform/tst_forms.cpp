/*
 * Tests Form and Forms, the registry that keeps loaded forms in construction order, finds them by
 * exact name, tracks the active one and emits lastFormUnloaded when the last form goes.
 * LoggingForm writes each Form_Activate, Form_Deactivate and Form_Unload call into a shared list,
 * so each test compares the exact order of handler calls that Show, Hide, Unload and closing
 * produce.
 */
#include "platform/form.h"
#include "platform/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// A form that logs its handlers, and may unload others from its own.
class LoggingForm : public Form
{
public:
    // The log is held by reference, so it must outlive the form; each test keeps it on its stack
    // beside the Forms object.
    LoggingForm(Forms &forms, const QString &name, QStringList &log)
        : Form(forms, name)
        , m_log(log)
    {
    }
    // Optional hook run after the unload entry is logged, so a test can unload other forms from
    // inside a handler.
    std::function<void()> onUnload;

protected:
    void Form_Activate() override { m_log << name() + QStringLiteral(" activate"); }
    void Form_Deactivate() override { m_log << name() + QStringLiteral(" deactivate"); }
    void Form_Unload() override
    {
        m_log << name() + QStringLiteral(" unload");
        if (onUnload)
            onUnload();
    }

private:
    QStringList &m_log;
};

} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    void loadOrderAndNames()
    {
        Forms forms;
        QStringList log;
        auto *a = new LoggingForm(forms, QStringLiteral("Main"), log);
        auto *b = new LoggingForm(forms, QStringLiteral("Quiz"), log);
        // Constructing a Form registers it with forms in creation order, and no handler runs yet,
        // so the log stays empty.
        QCOMPARE(forms.loaded(), (QList<Form *>{a, b}));
        QCOMPARE(forms.find(QStringLiteral("Quiz")), b);
        // Lookup by name is case-sensitive.
        QCOMPARE(forms.find(QStringLiteral("quiz")), nullptr);
        QVERIFY(log.isEmpty());
    }

    void activationFollowsShowAndHide()
    {
        Forms forms;
        QStringList log;
        auto *main = new LoggingForm(forms, QStringLiteral("Main"), log);
        auto *quiz = new LoggingForm(forms, QStringLiteral("Quiz"), log);

        main->Show();
        QVERIFY(main->isVisible());
        main->Show(); // already active: nothing runs again
        // The year-answers window hands over to the quiz window.
        main->Hide();
        quiz->Show();
        // And back: hiding the active form alone deactivates nothing yet.
        quiz->Hide();
        // quiz stays the active form after being hidden, until another form is shown.
        QCOMPARE(forms.active(), quiz);
        // Showing main deactivates the still-active quiz before activating main.
        main->Show();

        QCOMPARE(log, (QStringList{"Main activate", "Main deactivate", "Quiz activate", "Quiz deactivate",
                                   "Main activate"}));
        QCOMPARE(forms.active(), main);
    }

    // Show is not modal: it returns at once, without an event loop of its
    // own, and leaves the other forms open to the player.
    void showIsNotModal()
    {
        Forms forms;
        QStringList log;
        auto *main = new LoggingForm(forms, QStringLiteral("Main"), log);
        auto *quiz = new LoggingForm(forms, QStringLiteral("Quiz"), log);
        main->Show();
        bool ranMeanwhile = false;
        // A zero-delay timer fires only once the event loop processes events, so its flag staying
        // false after Show shows no nested loop ran.
        QTimer::singleShot(0, [&ranMeanwhile] { ranMeanwhile = true; });
        quiz->Show();
        QVERIFY(quiz->isVisible());
        QVERIFY(!ranMeanwhile);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(log, (QStringList{"Main activate", "Main deactivate", "Quiz activate"}));
        // QTRY_VERIFY runs the event loop until the timer fires, showing it was only waiting.
        QTRY_VERIFY(ranMeanwhile);
    }

    void hidingTheActiveFormActivatesAnotherVisibleOne()
    {
        Forms forms;
        QStringList log;
        auto *main = new LoggingForm(forms, QStringLiteral("Main"), log);
        auto *quiz = new LoggingForm(forms, QStringLiteral("Quiz"), log);
        main->Show();
        quiz->Show();
        log.clear();
        quiz->Hide();
        // Hiding the active form deactivates it, then activates main, the other visible form.
        QCOMPARE(log, (QStringList{"Quiz deactivate", "Main activate"}));
    }

    void unloadRunsHandlerOnceAndEndsAtTheLast()
    {
        Forms forms;
        QStringList log;
        QSignalSpy ended(&forms, &Forms::lastFormUnloaded);
        auto *main = new LoggingForm(forms, QStringLiteral("Main"), log);
        // A QPointer turns null once the form is deleted, which is how its deferred deletion is
        // observed at the end.
        QPointer<Form> quiz = new LoggingForm(forms, QStringLiteral("Quiz"), log);
        // Each unload handler unloads everything again, as the game's do.
        const auto unloadAll = [&forms] {
            for (Form *f : forms.loaded())
                forms.unload(f);
        };
        main->onUnload = unloadAll;
        static_cast<LoggingForm *>(quiz.data())->onUnload = unloadAll;

        // Both handlers call unloadAll again, yet each Form_Unload is logged once and
        // lastFormUnloaded fires once, so unloading a form already being unloaded has no effect.
        quiz->Unload();
        QCOMPARE(log, (QStringList{"Quiz unload", "Main unload"}));
        QCOMPARE(ended.count(), 1);
        QVERIFY(forms.loaded().isEmpty());
        // Unloaded forms are deleted by a deferred delete, so posted DeferredDelete events must be
        // handled before quiz turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(quiz.isNull());
    }

    void titleBarCloseUnloads()
    {
        Forms forms;
        QStringList log;
        QSignalSpy ended(&forms, &Forms::lastFormUnloaded);
        auto *main = new LoggingForm(forms, QStringLiteral("Main"), log);
        main->Show();
        // Closing the window, as the title bar does, is accepted and goes through the unload path.
        QVERIFY(main->close());
        QCOMPARE(log, (QStringList{"Main activate", "Main unload"}));
        QCOMPARE(ended.count(), 1);
        QVERIFY(!main->isVisible());
    }

    void unloadingAHiddenActiveFormForgetsIt()
    {
        Forms forms;
        QStringList log;
        auto *main = new LoggingForm(forms, QStringLiteral("Main"), log);
        auto *quiz = new LoggingForm(forms, QStringLiteral("Quiz"), log);
        quiz->Show();
        quiz->Unload();
        // Unloading the active form, even a hidden one, clears Forms::active.
        QCOMPARE(forms.active(), nullptr);
        log.clear();
        main->Show();
        // The unloaded form is not deactivated after its unload.
        QCOMPARE(log, QStringList{"Main activate"});
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
