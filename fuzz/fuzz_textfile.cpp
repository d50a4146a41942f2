// libFuzzer target for the answer files: the line reader and the code page.
// The first bytes of an input choose how many lines are wanted, the line
// length limit and where the input is cut into pieces; the rest is the file.

#include "platform/cp1252.h"
#include "platform/linesplitter.h"
#include "platform/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "Invariant broken: %s\n", what);
        std::abort();
    }
}

// The reading rule said another way: every CR LF pair becomes a single CR,
// the text is cut at every CR, and the piece after a final CR (or the only
// piece of an empty input) is no line.
QList<QByteArray> modelLines(QByteArray bytes)
{
    bytes.replace("\r\n", "\r");
    QList<QByteArray> lines = bytes.split('\r');
    if (bytes.isEmpty() || bytes.endsWith('\r'))
        lines.removeLast();
    return lines;
}

struct Split
{
    QStringList lines;
    int overlongLine = 0;
};

Split split(QByteArrayView bytes, int maxLines, qsizetype maxLineLength, qsizetype pieceSize)
{
    LineSplitter splitter(maxLines, maxLineLength);
    for (qsizetype from = 0; from < bytes.size(); from += pieceSize)
        splitter.feed(bytes.sliced(from, std::min(pieceSize, bytes.size() - from)));
    splitter.finish();
    return {splitter.lines(), splitter.overlongLine()};
}

const QString &scratchFile()
{
    static const QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("Answers.txt"));
    return path;
}

void checkCodePage(QByteArrayView bytes)
{
    const QString text = Cp1252::decode(bytes);
    check(text.size() == bytes.size(), "decoding keeps the length");
    check(Cp1252::firstUnencodable(text) == -1, "every decoded character can be stored");
    check(Cp1252::encode(text) == bytes, "encoding gives the bytes back");
}

void checkLines(QByteArrayView file, int maxLines, qsizetype maxLineLength, qsizetype pieceSize)
{
    const Split whole = split(file, maxLines, file.size() + 1, file.size() + 1);
    const Split limited = split(file, maxLines, maxLineLength, pieceSize);
    const QList<QByteArray> model = modelLines(file.toByteArray());

    // Against the model: the first maxLines lines, or a refusal naming the
    // first of them that is too long.
    check(whole.overlongLine == 0, "no line is longer than the whole input");
    check(whole.lines.size() == std::min<qsizetype>(maxLines, model.size()), "as many lines as wanted or present");
    int firstOverlong = 0;
    for (qsizetype i = 0; i < whole.lines.size(); ++i) {
        check(whole.lines[i] == Cp1252::decode(model[i]), "each line is the model's line");
        check(!whole.lines[i].contains(QLatin1Char('\r')), "no line holds a CR");
        if (firstOverlong == 0 && whole.lines[i].size() > maxLineLength)
            firstOverlong = int(i) + 1;
    }
    check(limited.overlongLine == firstOverlong, "the first overlong line is the one reported");
    if (firstOverlong == 0)
        check(limited.lines == whole.lines, "pieces and limit change nothing when no line is too long");
    else
        check(limited.lines == whole.lines.mid(0, firstOverlong - 1), "lines before the overlong one are kept");

    // Through a real file: reading gives the same, and what is written from
    // the lines reads back as the same lines.
    const QString &path = scratchFile();
    {
        QFile out(path);
        check(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file opens");
        check(out.write(file.data(), file.size()) == file.size(), "scratch file is written");
    }
    const TextFile::ReadResult read = TextFile::readLines(path, maxLines, maxLineLength);
    check(read.ok() == (firstOverlong == 0), "reading fails exactly when a wanted line is too long");
    check(read.overlongLine == firstOverlong, "reading names the first overlong line");
    check(read.lines == limited.lines, "reading gives the split lines, up to an overlong one");

    if (read.ok() && maxLineLength >= TextFile::maxLineLength) {
        check(TextFile::writeLines(path, read.lines).isEmpty(), "lines read can always be written");
        const TextFile::ReadResult again = TextFile::readLines(path, int(read.lines.size()) + 1);
        check(again.ok() && again.lines == read.lines, "written lines read back the same");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    checkCodePage(input);
    if (input.size() < 3)
        return 0;
    const int maxLines = static_cast<unsigned char>(input[0]) % 20;
    // Small limits to reach the refusal; 0 stands for the program's own limit.
    const qsizetype maxLineLength = static_cast<unsigned char>(input[1]) % 32;
    const qsizetype pieceSize = 1 + static_cast<unsigned char>(input[2]) % 16;
    checkLines(input.sliced(3), maxLines, maxLineLength == 0 ? TextFile::maxLineLength : maxLineLength, pieceSize);
    return 0;
}
