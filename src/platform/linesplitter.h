#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Splits the bytes of an answer file into lines, as the file is read piece by
// piece. A line ends at CR or at CR LF; the terminator is not part of the
// text, a lone LF stays in it, and a last line without terminator is a line,
// so an empty input has no lines. The text is Windows-1252.
//
// The splitter wants no more input once it holds maxLines lines, so nothing
// after them is ever looked at. A line longer than maxLineLength characters
// stops it as well: the lines before it stay, and the caller reports the
// long one instead of loading part of it.
class LineSplitter
{
public:
    LineSplitter(int maxLines, qsizetype maxLineLength);

    // Takes the next bytes of the input; bytes after the last wanted line are
    // left alone. Returns wantsMore().
    bool feed(QByteArrayView bytes);
    // The input has ended: an unterminated last line becomes a line.
    void finish();

    bool wantsMore() const { return m_lines.size() < m_maxLines && m_overlongLine == 0; }
    // The number (from 1) of the line that is longer than the limit, or 0.
    int overlongLine() const { return m_overlongLine; }
    const QStringList &lines() const { return m_lines; }

private:
    bool append(QByteArrayView text);
    void endLine();

    int m_maxLines = 0;
    qsizetype m_maxLineLength = 0;
    QStringList m_lines;
    QString m_line;
    // The previous piece ended in CR: an LF at the start of this one is the
    // second half of a CR LF pair.
    bool m_afterCr = false;
    int m_overlongLine = 0;
};
