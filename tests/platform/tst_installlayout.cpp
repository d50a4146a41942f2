#include "platform/installlayout.h"

#include "support/readonlyfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Where the answers go is decided by the install marker alone: the tests lay
// out real folders (a build, an unpacked copy, an installed prefix) and ask.
class TestInstallLayout : public QObject
{
    Q_OBJECT

private slots:
    void answersFolder_data();
    void answersFolder();
    void privateFolderIsBesideTheGamesFolder();
};

namespace {

// Creates the layout under root: entries ending in '/' are folders, the
// others files.
void lay(const QString &root, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QString path = QDir(root).filePath(entry);
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    }
}

} // namespace

void TestInstallLayout::answersFolder_data()
{
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("installed");

    const QStringList build{QStringLiteral("build/bin/devuvoz"), QStringLiteral("build/bin/libdevuvoz_game.so"),
                            QStringLiteral("build/bin/libdevuvoz_webengine.so")};
    QTest::newRow("build folder") << build << QStringLiteral("build/bin") << false << false;

    const QStringList unpacked{QStringLiteral("Games/Devuvoz/devuvoz"),
                               QStringLiteral("Games/Devuvoz/libdevuvoz_game.so")};
    QTest::newRow("unpacked folder") << unpacked << QStringLiteral("Games/Devuvoz") << false << false;
    QTest::newRow("read-only unpacked folder") << unpacked << QStringLiteral("Games/Devuvoz") << true << false;

    // An installed tree copied without its marker is a portable copy.
    const QStringList copiedTree{QStringLiteral("copy/games/devuvoz"),
                                 QStringLiteral("copy/lib/devuvoz/libdevuvoz_game.so")};
    QTest::newRow("prefix without marker") << copiedTree << QStringLiteral("copy/games") << false << false;

    const QStringList installed{QStringLiteral("usr/games/devuvoz"),
                                QStringLiteral("usr/lib/devuvoz/libdevuvoz_game.so"),
                                QStringLiteral("usr/lib/devuvoz/installed")};
    QTest::newRow("installed prefix") << installed << QStringLiteral("usr/games") << false << true;
    QTest::newRow("read-only installed prefix") << installed << QStringLiteral("usr/games") << true << true;

    // Only a file counts as the marker.
    const QStringList markerFolder{QStringLiteral("odd/games/devuvoz"), QStringLiteral("odd/lib/devuvoz/installed/")};
    QTest::newRow("marker is a folder") << markerFolder << QStringLiteral("odd/games") << false << false;
}

void TestInstallLayout::answersFolder()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, program);
    QFETCH(bool, readOnly);
    QFETCH(bool, installed);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString programFolder = root.filePath(program);
    const QString dataFolder = root.filePath(QStringLiteral("home/.local/share/Zodazerurev/Devuvoz"));

    // The program's folder is made read-only before it is filled, as the
    // read-only folder needs (as root it is a fresh tmpfs).
    QVERIFY(QDir().mkpath(programFolder));
    std::unique_ptr<ReadOnlyFolder> locked;
    if (readOnly) {
        locked = std::make_unique<ReadOnlyFolder>(programFolder);
        if (!locked->usable())
            QSKIP(qPrintable(QStringLiteral("The folder cannot be made read-only here: %1").arg(locked->reason())));
    }
    lay(root.path(), layout);
    if (QTest::currentTestFailed())
        return;
    if (locked) {
        QVERIFY(locked->lock());
        QFile probe(QDir(programFolder).filePath(QStringLiteral("probe")));
        QVERIFY(!probe.open(QIODevice::WriteOnly));
    }

    QCOMPARE(InstallLayout::isInstalled(programFolder), installed);
    QCOMPARE(InstallLayout::answersFolder(programFolder, dataFolder), installed ? dataFolder : programFolder);

    // An installed program loads plugins from its private folder only, never
    // from a build elsewhere on the machine; any other copy from beside itself first.
    const QStringList plugins = InstallLayout::pluginFolders(programFolder);
    QVERIFY(!plugins.isEmpty());
    if (installed)
        QCOMPARE(plugins, QStringList{InstallLayout::privateFolder(programFolder)});
    else
        QCOMPARE(plugins.constFirst(), programFolder);
}

void TestInstallLayout::privateFolderIsBesideTheGamesFolder()
{
    QCOMPARE(InstallLayout::privateFolder(QStringLiteral("/usr/games")), QStringLiteral("/usr/lib/devuvoz"));
    QCOMPARE(InstallLayout::markerPath(QStringLiteral("/opt/x/games")), QStringLiteral("/opt/x/lib/devuvoz/installed"));
}

QTEST_GUILESS_MAIN(TestInstallLayout)
#include "tst_installlayout.moc"
