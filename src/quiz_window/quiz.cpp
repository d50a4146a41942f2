/*
 * Builds the quiz window's widgets in one fixed pass and then wires their handlers. createControls
 * sizes the window and adds the "Main" and "Save" pictures and the tab control, whose pages
 * createTabPages fills; createBrowserPane then adds the info box, the address bar, the navigation
 * pictures and the browser. Every answer box goes into PW_answer at a fixed index, and that index
 * is shared with the answers file, the password checks and the progress count. Handlers are
 * connected only after all controls exist, because each connection reads a member pointer set
 * during creation.
 */
#include "quiz_window/quiz.h"

#include "platform/fonts.h"
#include "platform/multilinetextbox.h"
#include "platform/picturebutton.h"
#include "platform/systemcolors.h"
#include "platform/tabcontrol.h"
#include "platform/twips.h"
#include "platform/webbrowser.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The window's own texts.
namespace Text {
const QString caption = QStringLiteral("WWI Quiz");
const QString fileName = QStringLiteral("Answers.txt");
// Page indices follow this list: page(0) holds the pre-war questions, pages 1 to 3 are the ones
// Form_Activate locks and UpdateProgress unlocks, and page(9) is "Misc"; ten names give pages 0 to
// 9.
const QStringList tabs = {
    QStringLiteral("Pre-War"),     QStringLiteral("weapons"),        QStringLiteral("soldier's life"),
    QStringLiteral("Looking for soldiers"), QStringLiteral("Middle East"), QStringLiteral("Weapons"),
    QStringLiteral("Soldier's life"), QStringLiteral("Where in the world is..."), QStringLiteral("Propaganda"),
    QStringLiteral("Misc"),
};
const QString info = QStringLiteral("Info");
const QString help = QStringLiteral(
    "This is a WWI quiz. There are straight forward questions, mini-games as well as riddles. Answer one "
    "question and you will have a nice bonus that makes things easier! You can also save your answers which "
    "will be stored in the answer.txt file.  The saved answers will be automatically loaded when the program "
    "is started.  After completing this, you will receive the WWI master rank.\r\n");
const QString address = QStringLiteral("http//duckduckgo.com");
const QString answer = QStringLiteral("Answer");
const QString check = QStringLiteral("Check");
const QString go = QStringLiteral("Go");
const QString lastStep = QStringLiteral("go");
const QString entente = QStringLiteral("The year the Entente Codiale was signed");
const QString tripleEntente = QStringLiteral("Russia joined the triple entente that year");
const QString plan = QStringLiteral("What was the plan elaborated by Germany after the entente cordiale was signed?");
const QString tripleAlliance = QStringLiteral(
    "Which country was allied with Germany/Austria- Hungary against France in the Triple Alliance?");
const QString killed = QStringLiteral("Who was killed in 1914?  (Last name) You know that don't you?");
const QString rivals = QStringLiteral(
    "Why were Russia and Austria rivals? In what region both countries wanted influence? ");
const QString lieutenant = QStringLiteral("What did Lieutenant Carter lose?");
const QString chapter1 = QStringLiteral("Chap. 1: Name the poet (last name)");
const QString chapter2 = QStringLiteral("Chap. 2: He thinks he's a...");
const QString chapter3 = QStringLiteral("Chap. 3: 20,000 men had this.");
const QString chapter4 = QStringLiteral("Chap. 4: Rhymes with shroud");
const QString chapter5 = QStringLiteral("Chap. 5 : I saw him what?");
const QString chapter6 = QStringLiteral("Chap. 6: How was that wound in the head?");
const QString overTheTop = QStringLiteral("Over the top...");
const QString movies = QStringLiteral("Watch the movies, read the diaries");
const QString passwords = QStringLiteral("Passwords");
// Names for assistive technology, where a box has no question of its own.
const QString weaponsPassword = QStringLiteral("Password of the weapons game");
// Numbers are 1-based, so the loop over i = 0..2 passes i + 1 and names the boxes "Password 1" to
// "Password 3".
QString soldierPassword(int soldier) { return QStringLiteral("Password %1").arg(soldier); }
} // namespace Text

// Window and Base are both set so that plain widgets and edit-style widgets (text boxes) take the
// same background; autoFillBackground makes labels and group boxes actually paint the Window
// colour instead of showing their parent through.
void setColors(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Positions are in twips relative to the parent, so a frame nested in another frame moves with it.
QGroupBox *frame(QWidget *parent, int left, int top, int width, int height,
                 const QColor &background = SystemColors::windowFrame())
{
    auto *f = new QGroupBox(parent);
    f->setGeometry(Twips::rect(left, top, width, height));
    setColors(f, background, SystemColors::activeCaption());
    return f;
}

QGroupBox *fullPage(QWidget *page)
{
    // Top 840 plus height 6495 gives 7335, the same as the tab control's height, so the frame
    // reaches the bottom of the page.
    return frame(page, 0, 840, 5295, 6495);
}

QLabel *questionLabel(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(Twips::rect(left, top, width, height));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(Fonts::msSansSerif(8.25, true));
    setColors(label, SystemColors::windowText(), SystemColors::activeCaption());
    return label;
}

QPushButton *button(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *b = new QPushButton(caption, parent);
    b->setGeometry(Twips::rect(left, top, width, height));
    // Without this, a focused push button would become the window's default button, which Qt does
    // for autoDefault buttons.
    b->setAutoDefault(false);
    return b;
}

} // namespace

Quiz::Quiz(const FormContext &context)
    : Form(context.forms, QStringLiteral("Quiz"))
    , m_context(context)
{
    // m_context is already set by the initializer list, which createBrowserPane needs for the
    // browser engine; connectHandlers must come second because it connects to the pointers created
    // here.
    createControls();
    connectHandlers();
}

// The widgets are all parented to the window or its descendants, so Qt deletes them with it and
// nothing is freed here by hand.
Quiz::~Quiz() = default;

void Quiz::createControls()
{
    setWindowTitle(Text::caption);
    setClientSizeTwips(14325, 8490);
    setFont(Fonts::windowDefault());
    setColors(this, Qt::black, SystemColors::activeCaption());

    Image3 = new PictureButton(QStringLiteral(":/pictures/main.png"), QStringLiteral("Main"), this);
    Image3->setGeometry(Twips::rect(120, 240, 675, 285));
    Image2 = new PictureButton(QStringLiteral(":/pictures/save.png"), QStringLiteral("Save"), this);
    Image2->setGeometry(Twips::rect(120, 720, 675, 285));

    SSTab1 = new TabControl(Text::tabs, this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Top 1080 clears the two pictures above, the lower of which ends at 720 + 285 = 1005.
    SSTab1->setGeometry(Twips::rect(0, 1080, 5295, 7335));
    createTabPages();
    createBrowserPane();
}

void Quiz::createTabPages()
{
    // Boxes are made where they stand, in any order; the array keeps the index.
    PW_answer = QList<QLineEdit *>(boxCount, nullptr);
    // k is the box's index in PW_answer and therefore its line in the answers file. Every index
    // from 0 to boxCount - 1 has to be placed once, because loading, saving and progress read each
    // entry. The calls below use 0 to 5 (pre-war), 6 (lieutenant), 7 to 12 (chapters), 13 (weapons
    // password) and 14 to 16 (soldier passwords), which is all 17.
    const auto place = [this](int k, QWidget *parent, int left, int top, int width, int height,
                              const QString &name) {
        // Boxes 4 and 5 start empty, and every other box starts with the word "Answer".
        auto *box = new QLineEdit(k == 4 || k == 5 ? QString() : Text::answer, parent);
        box->setObjectName(QStringLiteral("PW_answer%1").arg(k));
        box->setGeometry(Twips::rect(left, top, width, height));
        // This lifts QLineEdit's default limit of 32767 characters, so a long line loaded from the
        // file is not cut short.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setAccessibleName(name);
        // Plain white boxes, whatever the frame's colours.
        QPalette palette = box->palette();
        // Setting Base and Text here overrides the colours the box would otherwise inherit from
        // its frame's palette.
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        box->setPalette(palette);
        // If the same k were placed twice, the later box would replace the earlier one in the
        // list, and the earlier box would be left out of loading and saving.
        PW_answer[k] = box;
    };

    // Tab 0, "Pre-War": six questions in two columns and three rows; the
    // four upper frames lie over the empty top of Frame7.
    QWidget *preWar = SSTab1->page(0);
    // Frame16 and Frame15 sit inside Frame7 at top 4440. The other four frames are children of the
    // page itself, at tops 960 and 3120, so they lie over Frame7 rather than inside it.
    Frame7 = fullPage(preWar);
    Frame16 = frame(Frame7, 120, 4440, 2415, 1935);
    Frame15 = frame(Frame7, 2640, 4440, 2415, 1935);
    Frame1 = frame(preWar, 120, 960, 2415, 2055);
    Frame5 = frame(preWar, 2640, 960, 2415, 2055);
    Frame2 = frame(preWar, 120, 3120, 2415, 2055);
    // Frame6 alone is given the desktop colour instead of the default window-frame colour.
    Frame6 = frame(preWar, 2640, 3120, 2415, 2055, SystemColors::desktop());

    Label4 = questionLabel(Frame5, Text::entente, 120, 240, 2055, 375);
    place(0, Frame5, 480, 1080, 1335, 375, Text::entente);
    PW_check = button(Frame5, Text::check, 480, 1560, 1335, 375);

    Label3 = questionLabel(Frame6, Text::tripleEntente, 120, 240, 2175, 615);
    place(1, Frame6, 480, 960, 1455, 375, Text::tripleEntente);
    Command2 = button(Frame6, Text::check, 480, 1440, 1455, 375);

    Label12 = questionLabel(Frame2, Text::plan, 120, 240, 2175, 855);
    place(2, Frame2, 600, 1080, 1215, 375, Text::plan);
    Command1 = button(Frame2, Text::check, 600, 1560, 1215, 375);

    Label13 = questionLabel(Frame1, Text::tripleAlliance, 120, 240, 2175, 855);
    place(3, Frame1, 480, 1080, 1455, 375, Text::tripleAlliance);
    Command3 = button(Frame1, Text::check, 480, 1560, 1455, 375);

    Label2 = questionLabel(Frame15, Text::killed, 120, 240, 2175, 615);
    place(4, Frame15, 600, 840, 1215, 375, Text::killed);
    Command4 = button(Frame15, Text::check, 600, 1320, 1215, 375);

    Label1 = questionLabel(Frame16, Text::rivals, 120, 120, 2175, 855);
    place(5, Frame16, 600, 960, 1215, 375, Text::rivals);
    Command5 = button(Frame16, Text::check, 600, 1440, 1215, 375);

    // Tab 1, "weapons": the drag-and-drop game and its password.
    Frame3 = fullPage(SSTab1->page(1));
    Frame19 = frame(Frame3, 1560, 2280, 2055, 1815);
    Command18 = button(Frame19, Text::go, 840, 240, 375, 255);
    // Box 13 is the password that Command17 checks, and Command18 above it is the drag-and-drop
    // "Go".
    place(13, Frame19, 360, 720, 1335, 375, Text::weaponsPassword);
    Command17 = button(Frame19, Text::check, 360, 1200, 1335, 375);

    // Tab 2, "soldier's life": six chapter questions and the lieutenant.
    Frame4 = fullPage(SSTab1->page(2));
    Frame18 = frame(Frame4, 0, 0, 5055, 4215);
    Frame17 = frame(Frame4, 0, 4200, 2055, 1815);

    Label11 = questionLabel(Frame18, Text::movies, 240, 240, 3015, 375);
    Command8 = button(Frame18, Text::go, 3240, 240, 495, 255);
    // The members are references to the window's own pointers, so assigning through chapter.label
    // and chapter.check sets Label10 to Label18 and Command9 to Command14.
    struct Chapter
    {
        QLabel *&label;
        const QString &question;
        QRect labelRect; // in twips
        QPushButton *&check;
    };
    // The labels keep their own rectangles because their heights differ, while the boxes and
    // buttons follow the grid computed in the loop.
    const Chapter chapters[] = {
        {Label10, Text::chapter1, {120, 840, 1575, 735}, Command9},
        {Label14, Text::chapter2, {1800, 840, 1455, 735}, Command10},
        {Label15, Text::chapter3, {3360, 840, 1575, 495}, Command11},
        {Label16, Text::chapter4, {120, 2520, 1695, 495}, Command12},
        {Label17, Text::chapter5, {1800, 2520, 1455, 495}, Command13},
        {Label18, Text::chapter6, {3360, 2520, 1455, 615}, Command14},
    };
    const int columns[] = {240, 1800, 3360};
    // Chapter i gets column i % 3 and row top 1560 or 3240, with box 7 + i and its check 480 twips
    // lower. For example, i = 4 gives left 1800, top 3240, box 11 and a button at top 3720.
    for (int i = 0; i < 6; ++i) {
        const Chapter &chapter = chapters[i];
        const int left = columns[i % 3];
        const int top = i < 3 ? 1560 : 3240;
        const QRect r = chapter.labelRect;
        chapter.label = questionLabel(Frame18, chapter.question, r.x(), r.y(), r.width(), r.height());
        place(7 + i, Frame18, left, top, 1455, 375, chapter.question);
        chapter.check = button(Frame18, Text::check, left, top + 480, 1455, 375);
    }

    Command7 = button(Frame17, Text::go, 120, 240, 375, 255);
    Label8.append(questionLabel(Frame17, Text::overTheTop, 480, 240, 1335, 375));
    Label9 = questionLabel(Frame17, Text::lieutenant, 120, 600, 1815, 495);
    // Box 6 is the lieutenant's answer, and Command6 beside it checks it.
    place(6, Frame17, 120, 1200, 855, 375, Text::lieutenant);
    Command6 = button(Frame17, Text::check, 1080, 1200, 735, 375);

    // Tab 3, "Looking for soldiers": three passwords and the final step.
    Frame8 = fullPage(SSTab1->page(3));
    Command15 = button(Frame8, Text::go, 120, 240, 375, 255);
    Label19 = questionLabel(Frame8, Text::passwords, 2040, 840, 1095, 255);
    // Pointers to the member pointers let the loop assign Command16, Command19 and Command20,
    // which pair with boxes 14, 15 and 16 in that order.
    QPushButton **passwordChecks[] = {&Command16, &Command19, &Command20};
    for (int i = 0; i < 3; ++i) {
        // This gives lefts of 120, 1920 and 3720, three columns 1800 twips apart.
        const int left = 120 + 1800 * i;
        place(14 + i, Frame8, left, 1320, 1455, 375, Text::soldierPassword(i + 1));
        *passwordChecks[i] = button(Frame8, Text::check, left, 1800, 1455, 375);
    }
    laststep = button(Frame8, Text::lastStep, 2280, 2880, 495, 375);
    // The final step starts hidden, and UpdateProgress shows it again when Progress::showsLastStep
    // accepts the count of right boxes.
    laststep->hide();

    // Tab 9, "Misc": an empty frame.
    Frame14 = fullPage(SSTab1->page(9));
}

void Quiz::createBrowserPane()
{
    const struct
    {
        const char *picture;
        const char *name;
        QRect rect; // in twips
    } pictures[] = {
        {":/pictures/go.png", "Go", {13080, 1680, 405, 375}},
        {":/pictures/back.png", "Back", {1440, 240, 645, 645}},
        {":/pictures/forward.png", "Forward", {3600, 240, 645, 645}},
        {":/pictures/reload.png", "Reload", {2520, 240, 645, 645}},
    };
    for (const auto &p : pictures) {
        auto *picture = new PictureButton(QString::fromLatin1(p.picture), QString::fromLatin1(p.name), this);
        picture->setGeometry(Twips::rect(p.rect.x(), p.rect.y(), p.rect.width(), p.rect.height()));
        // The order of nav is relied on elsewhere: Form_Resize treats nav[0] as the "Go" picture
        // at the end of the address bar.
        nav.append(picture);
    }

    // Left 5400 starts just right of the tab control, which is 5295 twips wide.
    Info_Frame = frame(this, 5400, 0, 8655, 1575);
    Info_Frame->setTitle(Text::info);
    Info = new MultiLineTextBox(Info_Frame);
    Info->setGeometry(Twips::rect(120, 240, 8415, 1215));
    Info->setFont(Fonts::arial(12, true));
    setColors(Info, SystemColors::desktop(), SystemColors::activeCaption());
    Info->setText(Text::help);
    Info->setAccessibleName(Text::info);

    addressbar = new QLineEdit(Text::address, this);
    addressbar->setObjectName(QStringLiteral("addressbar"));
    addressbar->setGeometry(Twips::rect(5400, 1680, 7695, 375));
    addressbar->setMaxLength(std::numeric_limits<int>::max());
    setColors(addressbar, SystemColors::desktop(), SystemColors::menu());
    addressbar->setAccessibleName(QStringLiteral("Address"));

    // Until this line WebBrowser is null, and Form_Resize returns early in that case, so a resize
    // during construction does not touch the pane.
    WebBrowser = new ::WebBrowser(m_context.browserEngine, this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setStandIn(m_context.browserStandIn);
    // Top 2160 is just below the address bar, which ends at 1680 + 375 = 2055.
    WebBrowser->setGeometry(Twips::rect(5400, 2160, 8640, 8415));
}

QString Quiz::answersPath() const
{
    // The file name is joined to the context folder; for example, folder "data" gives
    // "data/Answers.txt".
    return QDir(m_context.folder).filePath(Text::fileName);
}

void Quiz::connectHandlers()
{
    // Passing this as the context object means Qt drops the connection when the window is
    // destroyed, so the lambda cannot run on a deleted window.
    connect(Image2, &QAbstractButton::clicked, this, [this] { Image2_Click(); });
    connect(Image3, &QAbstractButton::clicked, this, [this] { Image3_Click(); });
    // The remaining buttons, the browser and the question checks are wired here, after every
    // control they connect to has been created.
    connectResultHandlers();
    connectQuestionHandlers();
}
