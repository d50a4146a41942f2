#include "platform/linesplitter.h"

#include "platform/cp1252.h"

LineSplitter::LineSplitter(int maxLines, qsizetype maxLineLength)
    : m_maxLines(maxLines)
    , m_maxLineLength(maxLineLength)
{
}

bool LineSplitter::feed(QByteArrayView bytes)
{
    qsizetype pos = 0;
    while (pos < bytes.size() && wantsMore()) {
        if (m_afterCr) {
            m_afterCr = false;
            if (bytes[pos] == '\n') {
                ++pos;
                continue;
            }
        }
        // Whole runs of text at a time: a file that is one long line stays fast.
        const qsizetype cr = bytes.indexOf('\r', pos);
        const qsizetype end = cr < 0 ? bytes.size() : cr;
        if (!append(bytes.sliced(pos, end - pos)) || cr < 0)
            break;
        endLine();
        m_afterCr = true;
        pos = cr + 1;
    }
    return wantsMore();
}

void LineSplitter::finish()
{
    // Every byte becomes a character, so a line that has begun is not empty.
    if (wantsMore() && !m_line.isEmpty())
        endLine();
}

bool LineSplitter::append(QByteArrayView text)
{
    if (text.size() > m_maxLineLength - m_line.size()) {
        m_overlongLine = int(m_lines.size()) + 1;
        m_line.clear();
        return false;
    }
    m_line += Cp1252::decode(text);
    return true;
}

void LineSplitter::endLine()
{
    m_lines.append(m_line);
    m_line.clear();
}
