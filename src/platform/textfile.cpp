#include "platform/textfile.h"

#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString failure(const QString &doing, const QString &path, const QString &reason)
{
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

// A folder or other non-file of that name: say so rather than let the
// system's reason ("Is a directory") stand alone.
QString notAFileReason() { return QStringLiteral("a folder or other item of that name is in the way"); }

} // namespace

namespace TextFile {

bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

QString createEmpty(const QString &path)
{
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        return writeFailure(path, notAFileReason());
    QFile file(path);
    // Append mode: never empties a file that appeared in the meantime.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return writeFailure(path, file.errorString());
    return {};
}

ReadResult readLines(const QString &path, int maxLines)
{
    ReadResult result;
    if (QFileInfo(path).isDir()) {
        result.error = readFailure(path, notAFileReason());
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = readFailure(path, file.errorString());
        return result;
    }
    QByteArray line;
    bool pendingCr = false; // a CR was the last byte seen: drop a following LF
    constexpr qint64 chunkSize = 64 * 1024;
    while (result.lines.size() < maxLines) {
        const QByteArray chunk = file.read(chunkSize);
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                result.error = readFailure(path, file.errorString());
                result.lines.clear();
                return result;
            }
            break;
        }
        for (qsizetype i = 0; i < chunk.size() && result.lines.size() < maxLines; ++i) {
            const char c = chunk[i];
            if (pendingCr) {
                pendingCr = false;
                if (c == '\n')
                    continue;
            }
            if (c == '\r') {
                result.lines.append(Cp1252::decode(line));
                line.clear();
                pendingCr = true;
            } else {
                line.append(c);
            }
        }
    }
    if (!line.isEmpty() && result.lines.size() < maxLines)
        result.lines.append(Cp1252::decode(line));
    return result;
}

QString writeLines(const QString &path, const QStringList &lines)
{
    QByteArray content;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (Cp1252::firstUnencodable(lines[i]) >= 0) {
            return writeFailure(path, QStringLiteral("line %1 holds a character that the file's code page "
                                                     "(Windows-1252) cannot store").arg(i + 1));
        }
        content += Cp1252::encode(lines[i]);
        content += "\r\n";
    }
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        return writeFailure(path, notAFileReason());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeFailure(path, file.errorString());
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return writeFailure(path, reason);
    }
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return {};
}

} // namespace TextFile
