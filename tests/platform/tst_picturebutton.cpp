/*
 * Tests PictureButton, a button drawn from a picture resource that takes its caption as its
 * accessible name. Each case builds its own button. The picture checks read the resource image
 * directly and also through the button. The input cases use a shown, active window from makeShown
 * so that the mouse, focus and keys reach the button. The drawing cases render a button that is
 * never shown, using grab.
 */
#include "platform/picturebutton.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class PictureButtonTest : public QObject
{
    Q_OBJECT

private:
    // A shown, active "Main" button at the size the quiz window gives it.
    static std::unique_ptr<PictureButton> makeShown()
    {
        // The button is built on the heap and returned through unique_ptr, so each test owns one
        // window and that window goes away when the test ends.
        auto button = std::make_unique<PictureButton>(QStringLiteral(":/pictures/main.png"),
                                                      QStringLiteral("Main"));
        button->resize(45, 19);
        button->show();
        button->activateWindow();
        // Keyboard cases need an active window before they can get focus. A timeout here only
        // warns, and each case's own checks then fail instead.
        if (!QTest::qWaitForWindowActive(button.get()))
            qWarning("the button's window did not become active");
        return button;
    }

private slots:
    void pictures_data();
    void pictures();
    void clickEmitsClicked();
    void keyboardActivates_data();
    void keyboardActivates();
    void otherKeysDoNothing();
    void reachableWithTab();
    void accessibleAsPushButton_data();
    void accessibleAsPushButton();
    void pictureIsStretched();
    void pressedLookDiffers();
};

void PictureButtonTest::pictures_data()
{
    QTest::addColumn<QString>("resource");
    // The size is the stored picture's exact pixel size, and the button must also report it as its
    // size hint.
    QTest::addColumn<QSize>("size");
    QTest::newRow("Main") << ":/pictures/main.png" << QSize(47, 25);
    QTest::newRow("Save") << ":/pictures/save.png" << QSize(47, 25);
    QTest::newRow("Go") << ":/pictures/go.png" << QSize(28, 21);
    QTest::newRow("Back") << ":/pictures/back.png" << QSize(46, 47);
    QTest::newRow("Forward") << ":/pictures/forward.png" << QSize(46, 47);
    QTest::newRow("Reload") << ":/pictures/reload.png" << QSize(46, 47);
}

void PictureButtonTest::pictures()
{
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const QImage image(resource);
    QVERIFY2(!image.isNull(), qPrintable(resource));
    QCOMPARE(image.size(), size);
    // Not a blank: a raised edge (light above, dark below) and a drawing
    // inside it in something other than the button's face colour.
    QVERIFY(image.pixelColor(0, 0).lightness() > image.pixelColor(size.width() - 1, size.height() - 1).lightness());
    // The face colour is sampled three pixels in, inside the raised edge. Any pixel in that inset
    // band that differs from it counts as drawing, and more than twenty are needed.
    const QColor face = image.pixelColor(3, 3);
    int drawn = 0;
    for (int y = 3; y < size.height() - 3; ++y) {
        for (int x = 3; x < size.width() - 3; ++x)
            drawn += image.pixelColor(x, y) != face;
    }
    QVERIFY2(drawn > 20, qPrintable(QString::number(drawn)));

    // The data tag doubles as the caption, so each row's button is named after its picture.
    PictureButton button(resource, QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(button.picture().size(), size);
    // The size hint follows the picture, so a layout gives each button its own picture's size.
    QCOMPARE(button.sizeHint(), size);
}

void PictureButtonTest::clickEmitsClicked()
{
    auto button = makeShown();
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    QTest::mouseClick(button.get(), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    // A press that is let go outside the button is no click.
    QTest::mousePress(button.get(), Qt::LeftButton, {}, QPoint(5, 5));
    // The point (200, 200) lies far outside the 45 x 19 button, so this release cancels the press
    // and the count stays at one.
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(clicked.size(), 1);
}

void PictureButtonTest::keyboardActivates_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    // Qt::Key_Enter is the keypad key, which is distinct from Qt::Key_Return on the main keyboard.
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void PictureButtonTest::keyboardActivates()
{
    QFETCH(int, key);
    auto button = makeShown();
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button.get());
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    // The key is sent to whatever has focus rather than to the button directly, so the case also
    // fails if focus went elsewhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(clicked.size(), 1);
}

void PictureButtonTest::otherKeysDoNothing()
{
    auto button = makeShown();
    button->setFocus();
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    // Neither a letter nor Escape may click the button, even while it has focus.
    QTest::keyClick(button.get(), Qt::Key_A);
    QTest::keyClick(button.get(), Qt::Key_Escape);
    QVERIFY(clicked.isEmpty());
}

void PictureButtonTest::reachableWithTab()
{
    QWidget window;
    auto *first = new PictureButton(QStringLiteral(":/pictures/main.png"), QStringLiteral("Main"), &window);
    auto *second = new PictureButton(QStringLiteral(":/pictures/save.png"), QStringLiteral("Save"), &window);
    // Both buttons sit in one window, one above the other, so Tab moves from the first to the
    // second in creation order.
    first->setGeometry(8, 16, 45, 19);
    second->setGeometry(8, 48, 45, 19);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
}

void PictureButtonTest::accessibleAsPushButton_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("name");
    QTest::newRow("Main") << ":/pictures/main.png" << "Main";
    QTest::newRow("Save") << ":/pictures/save.png" << "Save";
    QTest::newRow("Go") << ":/pictures/go.png" << "Go";
    QTest::newRow("Back") << ":/pictures/back.png" << "Back";
    QTest::newRow("Forward") << ":/pictures/forward.png" << "Forward";
    QTest::newRow("Reload") << ":/pictures/reload.png" << "Reload";
}

void PictureButtonTest::accessibleAsPushButton()
{
    QFETCH(QString, resource);
    QFETCH(QString, name);
    PictureButton button(resource, name);
    // The interface is queried straight from a button that was never shown; no window is needed
    // for this.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::PushButton);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->state().focusable);

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE polls for a while, which lets the press action deliver its click later rather
    // than at once.
    QTRY_COMPARE(clicked.size(), 1);
}

void PictureButtonTest::pictureIsStretched()
{
    // Twice the picture's size: its edges must reach the control's edges.
    PictureButton button(QStringLiteral(":/pictures/main.png"), QStringLiteral("Main"));
    // 94 x 50 is twice the 47 x 25 picture. The last pixel (93, 49) therefore maps to the
    // picture's last pixel (46, 24), and (93, 25), halfway down the right edge, maps to (46, 12).
    button.resize(94, 50);
    const QImage shown = button.grab().toImage();
    const QImage picture(QStringLiteral(":/pictures/main.png"));
    QCOMPARE(shown.pixelColor(93, 49), picture.pixelColor(46, 24));
    QCOMPARE(shown.pixelColor(0, 0), picture.pixelColor(0, 0));
    QCOMPARE(shown.pixelColor(93, 25), picture.pixelColor(46, 12));
}

void PictureButtonTest::pressedLookDiffers()
{
    PictureButton button(QStringLiteral(":/pictures/back.png"), QStringLiteral("Back"));
    button.resize(43, 43);
    const QImage up = button.grab().toImage();
    // setDown changes only the drawn state and emits no clicked signal, so the two grabs differ by
    // the pressed look alone.
    button.setDown(true);
    const QImage down = button.grab().toImage();
    QVERIFY(up != down);
}

QTEST_MAIN(PictureButtonTest)
#include "tst_picturebutton.moc"
