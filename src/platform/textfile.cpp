#include "platform/textfile.h"

#include "platform/cp1252.h"
#include "platform/linesplitter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString failure(const QString &doing, const QString &path, QString reason)
{
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return QStringLiteral("%1 \"%2\": %3.").arg(doing, QDir::toNativeSeparators(path), reason);
}

QString readFailure(const QString &path, const QString &reason)
{
    return failure(QStringLiteral("Could not read"), path, reason);
}

QString writeFailure(const QString &path, const QString &reason)
{
    return failure(QStringLiteral("Could not write"), path, reason);
}

// Something other than a normal file carries the name. Checked before
// opening: a folder's own error is obscure, and a named pipe would block.
QString inTheWay(const QFileInfo &info)
{
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? QStringLiteral("a folder of that name is in the way")
                        : QStringLiteral("an item of that name that is not a normal file is in the way");
}

QString deviceReason(const QFileDevice &device, const QString &fallback)
{
    return device.error() == QFileDevice::NoError ? fallback : device.errorString();
}

} // namespace

namespace TextFile {

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

QString createEmpty(const QString &path)
{
    if (const QString reason = inTheWay(QFileInfo(path)); !reason.isEmpty())
        return writeFailure(path, reason);
    QFile file(path);
    // Append mode: never empties a file that appeared in the meantime.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return writeFailure(path, file.errorString());
    return {};
}

ReadResult readLines(const QString &path, int maxLines, qsizetype maxLineLength)
{
    if (const QString reason = inTheWay(QFileInfo(path)); !reason.isEmpty())
        return {{}, readFailure(path, reason)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {{}, readFailure(path, file.errorString())};

    // Bounded in time and memory whatever the file's size: at most maxLines
    // lines of maxLineLength characters are ever taken in.
    LineSplitter splitter(maxLines, maxLineLength);
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    while (splitter.wantsMore()) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            return {{}, readFailure(path, deviceReason(file, QStringLiteral("the file could not be read to its end")))};
        if (got == 0) {
            splitter.finish();
            break;
        }
        splitter.feed(QByteArrayView(chunk.constData(), got));
    }
    if (const int overlong = splitter.overlongLine(); overlong > 0) {
        return {splitter.lines(),
                readFailure(path, QStringLiteral("line %1 is longer than %2 characters, too long for an answer")
                                      .arg(overlong)
                                      .arg(maxLineLength)),
                overlong};
    }
    return {splitter.lines(), {}};
}

QString writeLines(const QString &path, const QStringList &lines)
{
    QByteArray content;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const QString number = QString::number(i + 1);
        if (Cp1252::firstUnencodable(line) >= 0) {
            return writeFailure(path, QStringLiteral("line %1 holds a character that the file's code page "
                                                     "(Windows-1252) cannot store").arg(number));
        }
        if (line.contains(QLatin1Char('\r')))
            return writeFailure(path, QStringLiteral("line %1 holds a carriage return, which would split it in two").arg(number));
        if (line.size() > maxLineLength) {
            return writeFailure(path, QStringLiteral("line %1 is longer than %2 characters, too long for an answer")
                                          .arg(number, QString::number(maxLineLength)));
        }
        content += Cp1252::encode(line);
        content += "\r\n";
    }

    if (const QString reason = inTheWay(QFileInfo(path)); !reason.isEmpty())
        return writeFailure(path, reason);
    QSaveFile file(path);
    // Unbuffered, and written in a loop: a short write (a full disk) then
    // shows here. Buffered, Qt 6.4 loses the error of the final flush and
    // commit() puts a cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Qt's own words for a file it may not write repeat the path; the
        // plain fact is enough. A file system mounted read-only is the
        // system's reason, not the file's permissions.
        const QFileInfo info(path);
        QString reason = file.errorString();
        if (info.exists() && !info.isWritable()) {
            const bool readOnlyDisk = access(QFile::encodeName(path).constData(), W_OK) != 0 && errno == EROFS;
            reason = readOnlyDisk ? QString::fromLocal8Bit(std::strerror(EROFS)) : QStringLiteral("the file is read-only");
        }
        return writeFailure(path, reason);
    }
    for (qsizetype done = 0; done < content.size();) {
        const qint64 wrote = file.write(content.constData() + done, content.size() - done);
        if (wrote <= 0) {
            const QString reason = deviceReason(file, QStringLiteral("the file could not be written in full"));
            file.cancelWriting();
            return writeFailure(path, reason);
        }
        done += wrote;
    }
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return {};
}

} // namespace TextFile
