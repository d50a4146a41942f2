#pragma once

#include <QString>
#include <QStringList>

// The plain line files the answers live in, in Windows-1252.
// Reading: a line ends at CR or CR LF; a lone LF stays in the text; a last
// line without terminator is a line; an empty file has no lines.
// Writing: every line ends in CR LF, the last too, and the file is replaced
// atomically, so that a failed save leaves the previous file whole.
// Every error is a sentence that names the file and the system's reason.
namespace TextFile {

struct ReadResult
{
    QStringList lines;
    QString error; // empty on success

    bool ok() const { return error.isEmpty(); }
};

// True only for a normal file: a folder or a hidden file of that name is not
// taken for it.
bool exists(const QString &path);
// Creates an empty file of zero bytes; returns the error, empty on success.
QString createEmpty(const QString &path);
// Reads at most maxLines lines; what follows them is never read.
ReadResult readLines(const QString &path, int maxLines);
// Writes the lines; returns the error, empty on success. A line holding a
// character the code page cannot store is refused and nothing is written.
QString writeLines(const QString &path, const QStringList &lines);

} // namespace TextFile
