// The quiz window's answers file and the window events that read or write
// it: activation, deactivation, unloading and the "Save" picture.
#include "quiz_window/quiz.h"

#include "main_window/unloadallforms.h"
#include "platform/cp1252.h"
#include "platform/messageboxes.h"
#include "platform/tabcontrol.h"
#include "platform/textfile.h"
#include "platform/webbrowser.h"

#include <QLineEdit>

#include <utility>

namespace {

// A box whose text the answers file cannot store, and the first such character.
struct Unstorable
{
    int box = 0;
    QString character;
};

namespace Text {
const QString askTitle = QStringLiteral("Save?");
const QString ask = QStringLiteral("Save answers?");
const QString savedTitle = QStringLiteral("Answers saved");
const QString saved = QStringLiteral("Save succesful");
const QString loadTitle = QStringLiteral("Load answers");
const QString saveTitle = QStringLiteral("Save answers");
const QString keptInBoxes = QStringLiteral("Your answers are still in the boxes.");
const QString partlyLoaded = QStringLiteral(
    "The answers before that line were loaded; the boxes from that line on keep their texts. "
    "Saving will replace the whole file with the boxes' texts.");
const QString retryAtClose = QStringLiteral(
    "Try again? If you answer No, the program ends and the answers typed since the last save are lost.");
const QString startPage = QStringLiteral("duckduckgo.com");
QString boxName(const QLineEdit *box, int k)
{
    return QStringLiteral("answer box %1 (\"%2\")").arg(k + 1).arg(box->accessibleName());
}
QString unstorable(int box, const QString &character)
{
    return QStringLiteral("Answer box %1 holds the character \"%2\", which Answers.txt cannot store "
                          "(Windows-1252). Nothing was saved; change that answer and save again.")
        .arg(box + 1)
        .arg(character);
}
// Asked when leaving or closing: the boxes cannot change any more, so
// trying again would fail again.
QString saveTheOthers(const QStringList &boxes, const QList<Unstorable> &bad, bool closing)
{
    QStringList found;
    for (qsizetype i = 0; i < bad.size(); ++i)
        found << QStringLiteral("\"%1\" in %2").arg(bad[i].character, boxes[i]);
    return QStringLiteral("Answers.txt cannot store (Windows-1252) %1. Save every other answer? "
                          "The line of %2 then keeps what the file held before. If you answer No, nothing "
                          "is saved%3.")
        .arg(found.join(QStringLiteral(", ")),
             bad.size() == 1 ? QStringLiteral("that box") : QStringLiteral("each of those boxes"),
             closing ? QStringLiteral(" and the program ends") : QStringLiteral("; your answers stay in the boxes"));
}
QString othersSaved(const QList<Unstorable> &bad)
{
    QStringList numbers;
    for (const Unstorable &u : bad)
        numbers << QString::number(u.box + 1);
    return QStringLiteral("Every other answer was saved; the line of answer box %1 keeps what the file held "
                          "before.")
        .arg(numbers.join(QStringLiteral(", ")));
}
} // namespace Text

} // namespace

void Quiz::Form_Activate()
{
    answerTable = AnswerTables::accepted();
    if (!std::exchange(m_keepBoxesOnReturn, false))
        loadAnswers();
    for (int tab = 1; tab < SSTab1->count(); ++tab)
        SSTab1->setTabLocked(tab, true);
    UpdateProgress(answerTable);
    WebBrowser->Navigate(Text::startPage);
}

void Quiz::loadAnswers()
{
    const QString path = answersPath();
    if (!TextFile::exists(path)) {
        const QString error = TextFile::createEmpty(path);
        if (!error.isEmpty())
            m_context.messages.warn(Text::loadTitle, error);
        return;
    }
    const TextFile::ReadResult read = TextFile::readLines(path, int(PW_answer.size()));
    // A line too long for an answer still lets the lines before it in.
    for (int k = 0; k < read.lines.size(); ++k)
        PW_answer[k]->setText(read.lines[k]);
    if (!read.ok())
        m_context.messages.warn(Text::loadTitle, read.overlongLine > 0 ? read.error + QLatin1Char(' ') + Text::partlyLoaded
                                                                     : read.error);
}

namespace {

QList<Unstorable> unstorableBoxes(const QList<QLineEdit *> &boxes)
{
    QList<Unstorable> bad;
    for (int k = 0; k < boxes.size(); ++k) {
        const QString character = Cp1252::firstUnencodableCharacter(boxes[k]->text());
        if (!character.isEmpty())
            bad.append({k, character});
    }
    return bad;
}

} // namespace

QString Quiz::writeAnswers(const QList<int> &keepFromFile)
{
    QStringList lines;
    for (const QLineEdit *box : std::as_const(PW_answer))
        lines << box->text();
    if (!keepFromFile.isEmpty()) {
        // What the file held before, as far as it can be read; a box beyond
        // its lines gets an empty one.
        const QStringList before = TextFile::readLines(answersPath(), int(PW_answer.size())).lines;
        for (int k : keepFromFile)
            lines[k] = before.value(k);
    }
    return TextFile::writeLines(answersPath(), lines);
}

bool Quiz::saveAnswers()
{
    const QList<Unstorable> bad = unstorableBoxes(PW_answer);
    const QString error = bad.isEmpty() ? writeAnswers() : Text::unstorable(bad.first().box, bad.first().character);
    if (!error.isEmpty()) {
        m_context.messages.warn(Text::saveTitle, error + QLatin1Char(' ') + Text::keptInBoxes);
        return false;
    }
    m_context.messages.inform(Text::savedTitle, Text::saved);
    return true;
}

bool Quiz::saveOnLeaving(bool closing)
{
    const QList<Unstorable> bad = unstorableBoxes(PW_answer);
    QList<int> keepFromFile;
    if (!bad.isEmpty()) {
        QStringList names;
        for (const Unstorable &u : bad) {
            names << Text::boxName(PW_answer[u.box], u.box);
            keepFromFile << u.box;
        }
        if (!m_context.messages.askYesNo(Text::saveTitle, Text::saveTheOthers(names, bad, closing)))
            return false;
    }
    for (;;) {
        const QString error = writeAnswers(keepFromFile);
        if (error.isEmpty()) {
            m_context.messages.inform(Text::savedTitle, bad.isEmpty() ? Text::saved : Text::othersSaved(bad));
            return bad.isEmpty();
        }
        if (!closing) {
            m_context.messages.warn(Text::saveTitle, error + QLatin1Char(' ') + Text::keptInBoxes);
            return false;
        }
        // The program ends after this: a fault that may pass (a full disk,
        // a lock) gets another chance before the typed answers go.
        if (!m_context.messages.askYesNo(Text::saveTitle, error + QLatin1Char(' ') + Text::retryAtClose))
            return false;
    }
}

void Quiz::Form_Deactivate()
{
    // Unless the file now holds every box, the next activation keeps the
    // boxes rather than loading older answers over them.
    if (m_context.messages.askYesNo(Text::askTitle, Text::ask))
        m_keepBoxesOnReturn = !saveOnLeaving(false);
}

void Quiz::Form_Unload()
{
    if (m_context.messages.askYesNo(Text::askTitle, Text::ask))
        saveOnLeaving(true);
    UnloadAllForms(forms(), QString());
}

void Quiz::Image2_Click()
{
    saveAnswers();
}
