/*
 * Tests QtMessageBoxes, whose calls show a modal message box and return once it closes. Before
 * each call, answerNextBox queues a zero-delay timer that fires inside the box's own event loop.
 * The timer records what the box shows into a Seen and presses one of its buttons. The test then
 * compares the call's result with the recorded title, text, icon and buttons.
 */
#include "platform/qtmessageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// The timer fills this while the box is open; if no box was found, the defaults stay.
struct Seen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = {};
};

// Reads the dialog that is about to open, then presses one of its buttons,
// so that no test waits on a real dialog.
void answerNextBox(Seen &seen, QMessageBox::StandardButton press)
{
    // A zero-delay timer runs only when control returns to an event loop. That first happens
    // inside the modal box, so the box is already the active modal widget when the lambda runs.
    QTimer::singleShot(0, [&seen, press] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failing QVERIFY here records the failure and returns from the lambda only, not from
        // the test.
        QVERIFY(box);
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->button(press)->click();
    });
}

} // namespace

class TestQtMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void question_data()
    {
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
    }

    void question()
    {
        QFETCH(int, press);
        QFETCH(bool, yes);
        QtMessageBoxes boxes;
        Seen seen;
        answerNextBox(seen, QMessageBox::StandardButton(press));
        // Pressing Yes must give true and No must give false; the press happens inside this call.
        QCOMPARE(boxes.askYesNo(QStringLiteral("Save?"), QStringLiteral("Save answers?")), yes);
        QCOMPARE(seen.title, QStringLiteral("Save?"));
        QCOMPARE(seen.text, QStringLiteral("Save answers?"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    }

    void noticeAndWarning()
    {
        QtMessageBoxes boxes;
        Seen seen;
        answerNextBox(seen, QMessageBox::Ok);
        boxes.inform(QStringLiteral("Answers saved"), QStringLiteral("Save succesful"));
        QCOMPARE(seen.title, QStringLiteral("Answers saved"));
        QCOMPARE(seen.text, QStringLiteral("Save succesful"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        answerNextBox(seen, QMessageBox::Ok);
        boxes.warn(QStringLiteral("Save answers"), QStringLiteral("Could not write"));
        // warn differs from inform only by its warning icon; both offer only an Ok button.
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

QTEST_MAIN(TestQtMessageBoxes)
#include "tst_qtmessageboxes.moc"
