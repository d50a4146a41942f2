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
QString unstorable(int box, const QString &character)
{
    return QStringLiteral("Answer box %1 holds the character \"%2\", which Answers.txt cannot store "
                          "(Windows-1252). Nothing was saved; change that answer and save again.")
        .arg(box + 1)
        .arg(character);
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

QString Quiz::writeAnswers()
{
    QStringList lines;
    for (int k = 0; k < PW_answer.size(); ++k) {
        const QString text = PW_answer[k]->text();
        const QString character = Cp1252::firstUnencodableCharacter(text);
        if (!character.isEmpty())
            return Text::unstorable(k, character);
        lines.append(text);
    }
    return TextFile::writeLines(answersPath(), lines);
}

bool Quiz::saveAnswers()
{
    const QString error = writeAnswers();
    if (!error.isEmpty()) {
        m_context.messages.warn(Text::saveTitle, error + QLatin1Char(' ') + Text::keptInBoxes);
        return false;
    }
    m_context.messages.inform(Text::savedTitle, Text::saved);
    return true;
}

void Quiz::Form_Deactivate()
{
    if (m_context.messages.askYesNo(Text::askTitle, Text::ask))
        m_keepBoxesOnReturn = !saveAnswers();
}

void Quiz::Form_Unload()
{
    if (m_context.messages.askYesNo(Text::askTitle, Text::ask)) {
        // The program ends after this: a failed save would take the typed
        // answers with it, so the player may try again first.
        for (;;) {
            const QString error = writeAnswers();
            if (error.isEmpty()) {
                m_context.messages.inform(Text::savedTitle, Text::saved);
                break;
            }
            if (!m_context.messages.askYesNo(Text::saveTitle, error + QLatin1Char(' ') + Text::retryAtClose))
                break;
        }
    }
    UnloadAllForms(forms(), QString());
}

void Quiz::Image2_Click()
{
    saveAnswers();
}
