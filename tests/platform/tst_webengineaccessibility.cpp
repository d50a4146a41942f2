#include "platform/webbrowser.h"
#include "support/enginetesthome.h"
#include "support/pageserver.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

constexpr int engineTimeout = 60000;
const QString title = QStringLiteral("Signals from the front");
// Set in the copy of this test that starts its engine before any
// assistive technology asks.
const char *const lateMode = "DEVUVOZ_TEST_LATE_ACTIVATION";

// The first document in the accessible tree under root, breadth first.
QAccessibleInterface *findDocument(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> queue{root};
    for (int seen = 0; !queue.isEmpty() && seen < 2000; ++seen) {
        QAccessibleInterface *node = queue.takeFirst();
        if (!node)
            continue;
        if (node->role() == QAccessible::WebDocument || node->role() == QAccessible::Document)
            return node;
        for (int i = 0; i < node->childCount(); ++i)
            queue.append(node->child(i));
    }
    return nullptr;
}

QString documentName(QWidget *browser)
{
    QAccessibleInterface *document = findDocument(QAccessible::queryAccessibleInterface(browser));
    return document ? document->text(QAccessible::Name) : QStringLiteral("(no document)");
}

// Every text in the tree under root.
QStringList texts(QAccessibleInterface *root, int depth = 0)
{
    QStringList all;
    if (!root || depth > 12)
        return all;
    all.append(root->text(QAccessible::Name));
    for (int i = 0; i < root->childCount(); ++i)
        all.append(texts(root->child(i), depth + 1));
    return all;
}

} // namespace

class TestWebEngineAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageIsReadWhenActiveBeforeTheEngine();
    void pageIsReadWhenActivatedLater();

private:
    // Opens the riddle page in browser and waits until it is shown.
    void openPage(WebBrowser &browser);

    std::unique_ptr<PageServer> m_server;
    QByteArray m_flagsBefore;
};

void TestWebEngineAccessibility::initTestCase()
{
    m_flagsBefore = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    QVERIFY(!m_flagsBefore.contains("--force-renderer-accessibility"));
}

void TestWebEngineAccessibility::init()
{
    m_server = std::make_unique<PageServer>();
    QVERIFY(m_server->listen());
    m_server->setPage(QStringLiteral("/riddle.htm"),
                      PageServer::page(title, QStringLiteral("/riddle-shown"),
                                       QStringLiteral("<h1>The comet's tail</h1>")));
}

void TestWebEngineAccessibility::cleanup()
{
    m_server.reset();
}

void TestWebEngineAccessibility::openPage(WebBrowser &browser)
{
    QVERIFY2(browser.engine(), qPrintable(browser.engineError()));
    browser.resize(595, 426);
    browser.show();
    browser.Navigate(m_server->address(QStringLiteral("/riddle.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/riddle-shown")), 1, engineTimeout);
}

void TestWebEngineAccessibility::pageIsReadWhenActiveBeforeTheEngine()
{
    // A screen reader switches accessibility on before the quiz window
    // loads the engine.
    QAccessible::setActive(true);
    auto browser = std::make_unique<WebBrowser>();
    openPage(*browser);
    if (QTest::currentTestFailed())
        return;

    // Chromium was told so, after the flags it was already given.
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    QVERIFY2(flags.startsWith(m_flagsBefore.trimmed()), flags.constData());
    QVERIFY2(flags.endsWith(" --force-renderer-accessibility"), flags.constData());

    QTRY_COMPARE_WITH_TIMEOUT(documentName(browser.get()), title, engineTimeout);
    QAccessibleInterface *document = findDocument(QAccessible::queryAccessibleInterface(browser.get()));
    QTRY_VERIFY_WITH_TIMEOUT(texts(document).contains(QStringLiteral("The comet's tail")), engineTimeout);
}

void TestWebEngineAccessibility::pageIsReadWhenActivatedLater()
{
    if (!qEnvironmentVariableIsSet(lateMode)) {
        // The engine reads its flags once per process: this case runs in a
        // fresh copy of the test, with the flags it was started with.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(lateMode), QStringLiteral("1"));
        environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QString::fromLocal8Bit(m_flagsBefore));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("pageIsReadWhenActivatedLater")});
        if (!child.waitForFinished(3 * engineTimeout)) {
            child.kill();
            child.waitForFinished();
        }
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestWebEngineAccessibility::pageIsReadWhenActivatedLater()"),
                 output.constData());
        return;
    }

    auto browser = std::make_unique<WebBrowser>();
    openPage(*browser);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--force-renderer-accessibility"));
    // Nobody has asked yet: the page is an empty document without a name.
    QTest::qWait(500);
    QCOMPARE(documentName(browser.get()), QString());

    // A screen reader starts now: the page already shown becomes readable.
    QAccessible::setActive(true);
    QTRY_COMPARE_WITH_TIMEOUT(documentName(browser.get()), title, engineTimeout);
}

int main(int argc, char *argv[])
{
    EngineTestHome home;
    if (!home.isValid())
        return 1;
    QApplication app(argc, argv);
    TestWebEngineAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webengineaccessibility.moc"
