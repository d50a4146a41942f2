/*
 * Builds the year-answers window and runs its file and link actions. The constructor creates every
 * control, then loads up to ten lines from Devuvoz.txt in the context's folder into the boxes.
 * Command1_Click checks that every box can be stored in Windows-1252 before it writes all ten
 * back. Label1's link opens the riddle site's base address through the context's openUrl or the
 * desktop. quiz() finds the loaded Quiz form by name or builds a new one with the same context.
 */
#include "main_window/main.h"

#include "main_window/unloadallforms.h"
#include "platform/cp1252.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/messageboxes.h"
#include "platform/systemcolors.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "quiz_window/quiz.h"
#include "results/showresult.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The window's own texts.
namespace Text {
const QString caption = QStringLiteral("Zodazerurev");
const QString title = QStringLiteral("Zuvuzuvav");
const QString intro = QStringLiteral(
    "You need all the answers  of the Devuvoz to continue. Meanwhile, you can use this program to save your answers.  ");
// The same text with "Devuvoz" as a link to the level page, underlined in
// the label's colour (Qt gives links the application's link colour when it
// reads the text, whatever the label's palette); white-space keeps the two
// double blanks of the plain text.
QString introWithLink(const QString &address, const QColor &color)
{
    // The plain text is escaped first so the markup added next is the only markup in it; indexOf
    // finds the first "Devuvoz", the only one in intro.
    QString linked = intro.toHtmlEscaped();
    const QString word = QStringLiteral("Devuvoz");
    linked.replace(linked.indexOf(word), word.size(),
                   QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: underline\">%3</a>")
                       .arg(address.toHtmlEscaped(), color.name(), word));
    return QStringLiteral("<span style=\"white-space: pre-wrap\">%1</span>").arg(linked);
}
const QString riddlesTitle = QStringLiteral("The year riddles");
QString noBrowser(const QString &address)
{
    return QStringLiteral("No web browser could be opened. The year riddles are on the level page of "
                          "Devuvoz:\n%1\nOpen that address in a web browser while the game is running.")
        .arg(address);
}
const QString check = QStringLiteral("Check");
const QString save = QStringLiteral("Save answers");
const QString fileName = QStringLiteral("Devuvoz.txt");
const QString loadTitle = QStringLiteral("Load answers");
const QString saveTitle = QStringLiteral("Save answers");
const QString keptInBoxes = QStringLiteral("Your answers are still in the boxes.");
const QString partlyLoaded = QStringLiteral(
    "The answers for the years before that line were loaded; the boxes from that line on stay as they were. "
    "Saving answers will replace the whole file with the boxes' texts.");
QString unstorable(int year, const QString &character, const QString &file)
{
    return QStringLiteral("The answer for %1 holds the character \"%2\", which %3 cannot store "
                          "(Windows-1252). Nothing was saved; change that answer and save again.")
        .arg(year)
        .arg(character)
        .arg(file);
}
QString statusDescription(int year) { return QStringLiteral("Result for %1").arg(year); }
} // namespace Text

const QColor orange(255, 128, 0);

// Sets both roles so that labels and any widget drawing with the Text role show the same colour.
void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// Each label is a child of parent, so Qt deletes it with the window; alignment is top-left, so
// text starts at the geometry's corner.
QLabel *label(QWidget *parent, const QString &text, const QRect &rect, const QColor &color)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(rect);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(l, color);
    return l;
}

} // namespace

// Controls must exist before Form_Load, which clears the status labels and fills the boxes.
Main::Main(const FormContext &context)
    : Form(context.forms, QStringLiteral("Main"))
    , m_context(context)
{
    createControls();
    Form_Load();
}

void Main::createControls()
{
    setWindowTitle(Text::caption);
    // 3225 × 8235 twips, the same client size the bare window uses.
    setClientSizeTwips(3225, 8235);
    setFont(Fonts::windowDefault());
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, SystemColors::menuText());
    setPalette(windowPalette);

    Label2 = label(this, Text::title, Twips::rect(600, 240, 1575, 495), orange);
    Label2->setFont(Fonts::arial(15.75));

    // One colour is used both for the link's inline style and for the label's palette, so the
    // linked word matches the sentence around it.
    Label1 = label(this, Text::introWithLink(RiddleSite::baseAddress, SystemColors::inactiveCaption()),
                   Twips::rect(120, 840, 2655, 975), SystemColors::inactiveCaption());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::RichText);
    Label1->setWordWrap(true);
    // Read as the plain sentence.
    Label1->setAccessibleName(Text::intro);
    Label1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The activated URL is ignored: Label1_LinkClick always opens RiddleSite::baseAddress.
    connect(Label1, &QLabel::linkActivated, this, [this] { Label1_LinkClick(); });

    for (int i = 0; i < rowCount; ++i) {
        const int year = 1910 + i;
        // Rows are 480 twips apart; the year label sits 120 twips lower than its box, so its text
        // lines up with the box's text.
        yearLabels.append(label(this, QString::number(year), Twips::rect(360, 2160 + 480 * i, 495, 255),
                                SystemColors::inactiveCaption()));

        auto *answer = new QLineEdit(this);
        answer->setObjectName(QStringLiteral("box%1").arg(i));
        answer->setGeometry(Twips::rect(960, 2040 + 480 * i, 1215, 375));
        // Lifts QLineEdit's default 32767-character limit, so an answer read from the file is
        // never cut short.
        answer->setMaxLength(std::numeric_limits<int>::max());
        answer->setAccessibleName(QString::number(year));
        QPalette boxPalette = answer->palette();
        boxPalette.setColor(QPalette::Base, SystemColors::activeCaption());
        boxPalette.setColor(QPalette::Text, SystemColors::desktop());
        answer->setPalette(boxPalette);
        box.append(answer);

        // Every status label starts with the text "1910"; Form_Load clears them all at once, so
        // they stay empty until Check fills them.
        QLabel *status = label(this, QString::number(1910), Twips::rect(2280, 2160 + 480 * i, 495, 255),
                               SystemColors::inactiveCaption());
        // Object names carry the row index, for example box3 and c3 for 1913.
        status->setObjectName(QStringLiteral("c%1").arg(i));
        status->setAccessibleDescription(Text::statusDescription(year));
        c.append(status);
    }

    check = new QPushButton(Text::check, this);
    check->setObjectName(QStringLiteral("check"));
    check->setGeometry(Twips::rect(600, 7080, 1455, 375));
    connect(check, &QPushButton::clicked, this, [this] { check_Click(); });

    Command1 = new QPushButton(Text::save, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::rect(600, 7680, 1455, 375));
    QPalette savePalette = Command1->palette();
    savePalette.setColor(QPalette::Button, orange);
    Command1->setPalette(savePalette);
    Command1->setAutoFillBackground(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // Focus order: the ten boxes, then Check, then Save answers.
    QList<QWidget *> order;
    for (QLineEdit *answer : std::as_const(box))
        order << answer;
    // The link comes last, so that the boxes keep their order.
    order << check << Command1 << Label1;
    // Links each pair of neighbours in the list, so Tab goes box0 … box9, Check, Save answers,
    // then the link.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    box.first()->setFocus();
}

QString Main::answersPath() const
{
    // The file name is fixed; only the folder comes from the context.
    return QDir(m_context.folder).filePath(Text::fileName);
}

void Main::Form_Load()
{
    const QString path = answersPath();
    for (QLabel *status : c)
        status->clear();

    // A missing file is created empty and the boxes stay blank; a creation error is shown under
    // the load title, and the load ends either way.
    if (!TextFile::exists(path)) {
        const QString error = TextFile::createEmpty(path);
        if (!error.isEmpty())
            m_context.messages.warn(Text::loadTitle, error);
        return;
    }
    // At most rowCount lines are read, and read.lines may hold fewer, so boxes past the last line
    // read keep the text they already had.
    const TextFile::ReadResult read = TextFile::readLines(path, rowCount);
    // A line too long for an answer still lets the lines before it in.
    for (int row = 0; row < read.lines.size(); ++row)
        box[row]->setText(read.lines[row]);
    if (!read.ok())
        m_context.messages.warn(Text::loadTitle, read.overlongLine > 0 ? read.error + QLatin1Char(' ') + Text::partlyLoaded
                                                                     : read.error);
}

void Main::Command1_Click()
{
    QStringList lines;
    // Every box is checked before anything is written: the first box with a character outside
    // Windows-1252 stops the save, and no file is touched. Row 4 is reported as 1914.
    for (int row = 0; row < rowCount; ++row) {
        const QString text = box[row]->text();
        const QString character = Cp1252::firstUnencodableCharacter(text);
        if (!character.isEmpty()) {
            m_context.messages.warn(Text::saveTitle, Text::unstorable(1910 + row, character, Text::fileName));
            return;
        }
        lines.append(text);
    }
    // The file is replaced as a whole with all ten lines, empty boxes included; on failure the
    // boxes keep their texts, as the warning says.
    const QString error = TextFile::writeLines(answersPath(), lines);
    if (!error.isEmpty())
        m_context.messages.warn(Text::saveTitle, error + QLatin1Char(' ') + Text::keptInBoxes);
}

void Main::Label1_LinkClick()
{
    const QUrl level(RiddleSite::baseAddress);
    // A context openUrl, when set, takes the place of the desktop services; if neither opens the
    // page, the address is shown so it can be typed in by hand.
    const bool opened = m_context.openUrl ? m_context.openUrl(level) : QDesktopServices::openUrl(level);
    if (!opened)
        m_context.messages.inform(Text::riddlesTitle, Text::noBrowser(RiddleSite::baseAddress));
}

void Main::Form_Unload()
{
    // An empty formToIgnore matches no named form, so every loaded form is unloaded.
    UnloadAllForms(QString());
}

void Main::UnloadAllForms(const QString &formToIgnore)
{
    ::UnloadAllForms(forms(), formToIgnore);
}

bool Main::hasQuiz() const
{
    // Looks the form up by name without creating it.
    return forms().find(QStringLiteral("Quiz")) != nullptr;
}

Quiz *Main::quiz()
{
    // qobject_cast gives null for a form named "Quiz" that is not a Quiz, and then a new one is
    // built.
    if (auto *existing = qobject_cast<Quiz *>(forms().find(QStringLiteral("Quiz"))))
        return existing;
    return new Quiz(m_context);
}
