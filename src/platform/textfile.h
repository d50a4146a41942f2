#pragma once

#include <QString>
#include <QStringList>

// The plain line files the answers live in, in Windows-1252.
// Reading: a line ends at CR or CR LF; a lone LF stays in the text; a last
// line without terminator is a line; an empty file has no lines.
// Writing: every line ends in CR LF, the last too, and the file is replaced
// atomically, so that a failed save leaves the previous file whole.
// Every error is a sentence that names the file and the reason.
namespace TextFile {

// The longest line read or written, in characters (one byte each). An answer
// is a few words; a longer line is refused with a message, never cut short,
// and never loaded into a box, which would take seconds per megabyte to lay
// out. Holding writing to the same limit keeps every saved file readable.
constexpr qsizetype maxLineLength = 1024 * 1024;

struct ReadResult
{
    // The lines read; when a line is too long, the lines before it.
    QStringList lines;
    QString error; // empty on success
    // The number (from 1) of a line longer than the limit, or 0.
    int overlongLine = 0;

    bool ok() const { return error.isEmpty(); }
};

// True only for a normal file: a folder, a hidden file or any other item of
// that name is not taken for it.
bool exists(const QString &path);
// Creates an empty file of zero bytes, or leaves a file that is already
// there as it is; returns the error, empty on success.
QString createEmpty(const QString &path);
// Reads at most maxLines lines; what follows them is never read. A line
// longer than maxLineLength ends the read with an error, keeping the lines
// before it; any other error keeps none.
ReadResult readLines(const QString &path, int maxLines, qsizetype maxLineLength = TextFile::maxLineLength);
// Writes the lines; returns the error, empty on success. A line that the file
// cannot hold as it is (a character the code page cannot store, a CR, which
// would split it, or more than maxLineLength characters) is refused, and
// the file is left untouched.
QString writeLines(const QString &path, const QStringList &lines);

} // namespace TextFile
