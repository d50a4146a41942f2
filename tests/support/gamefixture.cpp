/*
 * Hands the windows under test a context built from the fixture's forms, scripted message boxes
 * and temporary folder. It also reads and writes files in that folder by name.
 */
#include "support/gamefixture.h"

#include <QDir>
#include <QFile>

GameFixture::GameFixture() = default;

FormContext GameFixture::context()
{
    // The factory stores the engine it creates in engine, so a test can reach it once the window
    // has built its browser; each call replaces the last one.
    return FormContext{forms, messages, folder.path(), [this](QWidget *parent) {
                           engine = new FakeBrowserEngine(parent);
                           return engine;
                       }};
}

QString GameFixture::path(const QString &fileName) const
{
    return QDir(folder.path()).filePath(fileName);
}

void GameFixture::writeFile(const QString &fileName, const QByteArray &bytes) const
{
    QFile file(path(fileName));
    // If the file cannot be opened nothing is written, and readFile then gives empty bytes.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray GameFixture::readFile(const QString &fileName) const
{
    QFile file(path(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
