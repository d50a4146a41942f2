/*
 * Tests the year-answers window Main, built on a GameFixture that supplies its folder, its
 * scripted message boxes and its forms. The tests cover looks and layout, focus order, accessible
 * names, the level link in Label1, loading and saving the answers file, and how closing unloads
 * forms. Each test builds its own fixture and window, so no test depends on another's state. What
 * the player was told is read from game.messages. UrlOpener captures the addresses the window
 * tries to open, and OtherForm's unload calls back into Main's UnloadAllForms.
 */
#include "main_window/main.h"
#include "main_window/unloadallforms.h"
#include "results/showresult.h"
#include "support/gamefixture.h"
#include "support/looks.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

#include <optional>

#include <unistd.h>

namespace {

// The answers file that the loading and saving tests read and write in the fixture's folder.
const QString fileName = QStringLiteral("Devuvoz.txt");
// The double spaces are part of the text. layout, accessibleNames and
// levelLinkWithoutBrowserTellsTheAddress compare against it exactly.
const QString intro = QStringLiteral("You need all the answers  of the Devuvoz to continue. "
                                     "Meanwhile, you can use this program to save your answers.  ");

// A label's text as shown, without its markup.
QString plainText(const QLabel *label)
{
    // Parsing through QTextDocument drops the link markup in Label1, so only the shown words are
    // compared.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Moves the mouse over the label until its link is under it.
std::optional<QPoint> findLink(QLabel *label)
{
    // Each hover adds an entry, and a non-empty last argument means the mouse is over a link right
    // now.
    QSignalSpy hovered(label, &QLabel::linkHovered);
    // Visits every third pixel each way. For Label1's 177 by 65 pixels that is at most 59 × 22 =
    // 1298 moves.
    for (int y = 1; y < label->height(); y += 3) {
        for (int x = 1; x < label->width(); x += 3) {
            QTest::mouseMove(label, QPoint(x, y));
            if (!hovered.isEmpty() && !hovered.last().at(0).toString().isEmpty())
                return QPoint(x, y);
        }
    }
    // When no grid point lands on the link, callers fail through QVERIFY on the empty result.
    return std::nullopt;
}

// Records the addresses the year-answers window asks the desktop to open.
struct UrlOpener
{
    // The value openUrl reports back. Setting it to false makes the window behave as if the
    // address could not be opened.
    bool works = true;
    QList<QUrl> opened;
    // The lambda keeps this, so the UrlOpener must outlive any window built from the context. The
    // tests declare it before the window.
    FormContext context(GameFixture &game)
    {
        FormContext context = game.context();
        context.openUrl = [this](const QUrl &url) {
            opened.append(url);
            return works;
        };
        return context;
    }
};

// The texts in box order, where index i is the row for year 1910 + i.
QStringList boxTexts(const Main &main)
{
    QStringList texts;
    for (const QLineEdit *b : main.box)
        texts << b->text();
    return texts;
}

// A second form of the test's own, standing in for the quiz window.
class OtherForm : public Form
{
public:
    OtherForm(Forms &forms, Main &main, int &unloads)
        : Form(forms, QStringLiteral("Quiz"))
        , m_main(main)
        , m_unloads(unloads)
    {
    }

protected:
    // Counts its own unload, then unloads all forms with no name spared, so closing either window
    // ends with both unloaded.
    void Form_Unload() override
    {
        ++m_unloads;
        m_main.UnloadAllForms(QString());
    }

private:
    Main &m_main;
    int &m_unloads;
};

} // namespace

class TestMain : public QObject
{
    Q_OBJECT

private slots:
    // Texts, places, fonts and colours as the layout gives them: labels on
    // the window's black, in the inactive-caption colour but the orange
    // title; boxes in the active-caption colour with desktop-coloured text.
    void looks_data()
    {
        // Each row names a control by its key in the looks table and gives the Look it must have.
        QTest::addColumn<QString>("name");
        QTest::addColumn<Look>("look");
        using namespace Looks::Colour;
        const QColor grey = inactiveCaption;
        // Only the first and last of each ten-control column are checked: year0/year9, box0/box9
        // and c0/c9.
        QTest::newRow("window") << "Main" << Look{"Zodazerurev", {0, 0, 3225, 8235}, {}, 0, false, black, {}};
        QTest::newRow("Label2") << "Label2" << Look{"Zuvuzuvav", {600, 240, 1575, 495}, "Arial", 15.75, false, black, orange};
        QTest::newRow("Label1") << "Label1" << Look{intro, {120, 840, 2655, 975}, {}, 0, false, black, grey};
        QTest::newRow("1910") << "year0" << Look{"1910", {360, 2160, 495, 255}, {}, 0, false, black, grey};
        QTest::newRow("1919") << "year9" << Look{"1919", {360, 6480, 495, 255}, {}, 0, false, black, grey};
        QTest::newRow("box(0)") << "box0" << Look{"", {960, 2040, 1215, 375}, {}, 0, false, activeCaption, desktop};
        QTest::newRow("box(9)") << "box9" << Look{"", {960, 6360, 1215, 375}, {}, 0, false, activeCaption, desktop};
        QTest::newRow("c(0)") << "c0" << Look{"", {2280, 2160, 495, 255}, {}, 0, false, black, grey};
        QTest::newRow("c(9)") << "c9" << Look{"", {2280, 6480, 495, 255}, {}, 0, false, black, grey};
        QTest::newRow("check") << "check" << Look{"Check", {600, 7080, 1455, 375}, {}, 0, false, {}, {}};
        QTest::newRow("Command1") << "Command1" << Look{"Save answers", {600, 7680, 1455, 375}, {}, 0, false, orange, {}};
    }

    void looks()
    {
        QFETCH(QString, name);
        QFETCH(Look, look);
        GameFixture game;
        Main main(game.context());
        // Every row name in looks_data must be a key here, because QHash::value gives nullptr for
        // a missing one.
        const QHash<QString, QWidget *> controls{
            {"Main", &main}, {"Label1", main.Label1}, {"Label2", main.Label2},
            {"year0", main.yearLabels[0]}, {"year9", main.yearLabels[9]}, {"box0", main.box[0]},
            {"box9", main.box[9]}, {"c0", main.c[0]}, {"c9", main.c[9]}, {"check", main.check},
            {"Command1", main.Command1},
        };
        const QString differences = Looks::differences(controls.value(name), look);
        // The differences text is printed, so a failing row shows what is off.
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // A verdict goes when its box is emptied and checked again.
    void emptiedBoxClearsItsVerdict()
    {
        GameFixture game;
        Main main(game.context());
        main.Show();
        main.box[0]->setText(QStringLiteral("quillobar"));
        main.box[1]->setText(QStringLiteral("wrong"));
        // quillobar is a right answer for box 0 and wrong is not, which gives OK and NO.
        QTest::mouseClick(main.check, Qt::LeftButton);
        QCOMPARE(main.c[0]->text(), QStringLiteral("OK"));
        QCOMPARE(main.c[1]->text(), QStringLiteral("NO"));
        main.box[0]->clear();
        main.box[1]->clear();
        // Checking with empty boxes must clear both OK and NO, not leave the earlier verdicts.
        QTest::mouseClick(main.check, Qt::LeftButton);
        QCOMPARE(main.c[0]->text(), QString());
        QCOMPARE(main.c[1]->text(), QString());
    }

    void layout()
    {
        GameFixture game;
        Main main(game.context());
        QCOMPARE(main.windowTitle(), QStringLiteral("Zodazerurev"));
        QCOMPARE(main.size(), QSize(215, 549));
        QCOMPARE(main.Label2->text(), QStringLiteral("Zuvuzuvav"));
        QCOMPARE(main.Label2->font().pointSizeF(), 15.75);
        QCOMPARE(main.Label2->geometry(), QRect(40, 16, 105, 33));
        QCOMPARE(plainText(main.Label1), intro);
        QCOMPARE(main.Label1->geometry(), QRect(8, 56, 177, 65));
        QVERIFY(main.Label1->wordWrap());
        // Ten boxes and ten verdict labels, one per year from 1910 to 1919.
        QCOMPARE(main.box.size(), 10);
        QCOMPARE(main.c.size(), 10);
        // Box rows are 32 pixels apart: box 0 is at y 136, and box 9 at 136 + 9 × 32 = 424. Labels
        // sit 8 lower, so c[9] is at 432 and yearLabels[3] at 136 + 96 + 8 = 240.
        QCOMPARE(main.box[0]->geometry(), QRect(64, 136, 81, 25));
        QCOMPARE(main.box[9]->geometry(), QRect(64, 424, 81, 25));
        QCOMPARE(main.c[9]->geometry(), QRect(152, 432, 33, 17));
        QCOMPARE(main.yearLabels[3]->text(), QStringLiteral("1913"));
        QCOMPARE(main.yearLabels[3]->geometry(), QRect(24, 240, 33, 17));
        QCOMPARE(main.check->text(), QStringLiteral("Check"));
        QCOMPARE(main.check->geometry(), QRect(40, 472, 97, 25));
        QCOMPARE(main.Command1->text(), QStringLiteral("Save answers"));
        QCOMPARE(main.Command1->geometry(), QRect(40, 512, 97, 25));
        QCOMPARE(main.Command1->palette().color(QPalette::Button), QColor(255, 128, 0));
        QCOMPARE(main.box[0]->palette().color(QPalette::Base), QColor(0xA6, 0xCA, 0xF0));
        QCOMPARE(main.box[0]->palette().color(QPalette::Text), QColor(0x00, 0x4E, 0x98));
        QCOMPARE(main.palette().color(QPalette::Window), QColor(Qt::black));
    }

    void focusOrderStartsInTheFirstBox()
    {
        GameFixture game;
        auto *main = new Main(game.context());
        main->Show();
        // The window must be active before focusWidget can be read meaningfully.
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(QApplication::focusWidget(), main->box[0]);
        QList<QWidget *> expected(main->box.cbegin(), main->box.cend());
        expected << main->check << main->Command1;
        // Starts at 1 because expected[0], box 0, was checked above. Each Tab must move one step
        // along the ten boxes, then check, then Command1.
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
    }

    void accessibleNames()
    {
        GameFixture game;
        Main main(game.context());
        main.show();
        // Each box is named by its year, so box 3 reads as 1913, and its role marks it as
        // editable.
        for (int i = 0; i < 10; ++i) {
            QAccessibleInterface *box = QAccessible::queryAccessibleInterface(main.box[i]);
            QVERIFY(box);
            QCOMPARE(box->text(QAccessible::Name), QString::number(1910 + i));
            QCOMPARE(box->role(), QAccessible::EditableText);
        }
        // A verdict label's name follows its text, and its description names its year, so c[2]
        // gives Result for 1912.
        main.c[2]->setText(QStringLiteral("OK"));
        QAccessibleInterface *status = QAccessible::queryAccessibleInterface(main.c[2]);
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("OK"));
        QCOMPARE(status->text(QAccessible::Description), QStringLiteral("Result for 1912"));
        QCOMPARE(QAccessible::queryAccessibleInterface(main.Command1)->text(QAccessible::Name),
                 QStringLiteral("Save answers"));
        QCOMPARE(QAccessible::queryAccessibleInterface(main.Label1)->text(QAccessible::Name), intro);
    }

    void levelLinkKeepsTheLabelsColour()
    {
        GameFixture game;
        Main main(game.context());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QColor grey(0x80, 0x80, 0x80);
        QCOMPARE(main.Label1->palette().color(QPalette::WindowText), grey);
        // Drawn on black in grey alone: no pixel of a browser's link blue.
        const QImage shown = main.Label1->grab().toImage();
        int lit = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                // A pixel passes when red and green are each within 23 of blue. Black and greys
                // pass, while a blue with blue far above red, or the orange, fails.
                QVERIFY2(qAbs(pixel.red() - pixel.blue()) < 24 && qAbs(pixel.green() - pixel.blue()) < 24,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y)));
                // Pixels brighter than 0x40 count as drawn. lit must be above zero, so a blank
                // grab cannot pass the colour check.
                lit += pixel.value() > 0x40;
            }
        }
        QVERIFY(lit > 0);
    }

    void levelLinkOpensTheLevelPage()
    {
        GameFixture game;
        UrlOpener opener;
        Main main(opener.context(game));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const std::optional<QPoint> link = findLink(main.Label1);
        QVERIFY(link);
        // The click lands on the point findLink found, so it hits the link itself.
        QTest::mouseClick(main.Label1, Qt::LeftButton, {}, *link);
        // Exactly one address, the base address, and because openUrl succeeded no message box
        // follows.
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(RiddleSite::baseAddress)});
        QCOMPARE(opener.opened.first().toString(), QStringLiteral("http://devuvoz.localhost:1910/vb/Devuvoz/"));
        QVERIFY(game.messages.shown().isEmpty());
        // Clicking beside the word opens nothing.
        QTest::mouseClick(main.Label1, Qt::LeftButton, {}, QPoint(2, main.Label1->height() - 2));
        QCOMPARE(opener.opened.size(), 1);
    }

    void levelLinkIsReachedByKeyboard()
    {
        GameFixture game;
        UrlOpener opener;
        auto *main = new Main(opener.context(game));
        main->Show();
        QVERIFY(QTest::qWaitForWindowActive(main));
        main->Command1->setFocus();
        // Command1 is last in the focus order, so Tab from it reaches Label1.
        QTest::keyClick(main->Command1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main->Label1);
        // The label first, then the link inside it.
        QTest::keyClick(main->Label1, Qt::Key_Return);
        QVERIFY(opener.opened.isEmpty());
        QTest::keyClick(main->Label1, Qt::Key_Tab);
        // Focus stays on Label1 after this Tab, because it moved to the link inside the label, not
        // to another widget.
        QCOMPARE(QApplication::focusWidget(), main->Label1);
        QTest::keyClick(main->Label1, Qt::Key_Return);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(RiddleSite::baseAddress)});
        // Past the link the focus goes round to the first box.
        QTest::keyClick(main->Label1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main->box[0]);
        // Unloads every form, this window included, because no name is spared.
        main->UnloadAllForms(QString());
    }

    void levelLinkWithoutBrowserTellsTheAddress()
    {
        GameFixture game;
        UrlOpener opener;
        opener.works = false;
        Main main(opener.context(game));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Emits the signal directly, so no mouse position is involved in reaching the failure
        // path.
        main.Label1->linkActivated(RiddleSite::baseAddress);
        QCOMPARE(opener.opened.size(), 1);
        // Because openUrl returned false, exactly one Notice is shown, and it carries the full
        // address.
        QCOMPARE(game.messages.shown().size(), 1);
        const ScriptedMessageBoxes::Shown told = game.messages.shown().first();
        QCOMPARE(told.kind, ScriptedMessageBoxes::Kind::Notice);
        QVERIFY2(told.text.contains(QStringLiteral("http://devuvoz.localhost:1910/vb/Devuvoz/")), qPrintable(told.text));
        // The window goes on as before.
        QVERIFY(main.isVisible());
        QCOMPARE(plainText(main.Label1), intro);
    }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("boxes");

        // Ten empty strings, the boxes for a file with no lines.
        const QStringList none(10);
        QTest::newRow("empty file") << QByteArray() << none;
        QTest::newRow("three lines")
            << QByteArray("a\r\nb\r\nc\r\n") << QStringList{"a", "b", "c", "", "", "", "", "", "", ""};
        // A bare CR ends a line just as CRLF does, while a lone LF stays inside the answer, so
        // a\nb fills a single box.
        QTest::newRow("CR only") << QByteArray("a\rb\r") << QStringList{"a", "b", "", "", "", "", "", "", "", ""};
        QTest::newRow("lone LF stays")
            << QByteArray("a\nb\r\nc") << QStringList{"a\nb", "c", "", "", "", "", "", "", "", ""};
        QTest::newRow("unterminated last line")
            << QByteArray("x\r\ny") << QStringList{"x", "y", "", "", "", "", "", "", "", ""};
        // Bytes above 0x7F are read as Windows-1252, as the expected é and € show.
        QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n\x80\r\n")
                                      << QStringList{"café", "€", "", "", "", "", "", "", "", ""};
        QByteArray twelve;
        QStringList ten;
        for (int i = 0; i < 12; ++i) {
            twelve += QByteArray::number(i) + "\r\n";
            if (i < 10)
                ten << QString::number(i);
        }
        QTest::newRow("more lines than boxes") << twelve << ten;
        // The length 5 keeps the NUL byte inside the array. The answer keeps it as a character,
        // a\0b of length 3.
        QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n", 5)
                                   << QStringList{QString::fromLatin1("a\0b", 3), "", "", "", "", "", "", "", "", ""};
    }

    void loading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, boxes);
        GameFixture game;
        game.writeFile(fileName, content);
        Main main(game.context());
        QCOMPARE(boxTexts(main), boxes);
        // Loading sets no verdicts, so every c label starts empty.
        for (const QLabel *status : main.c)
            QCOMPARE(status->text(), QString());
        // Loading must leave the file byte for byte as it was.
        QCOMPARE(game.readFile(fileName), content);
        QVERIFY(game.messages.shown().isEmpty());
    }

    void missingFileIsCreatedEmpty()
    {
        GameFixture game;
        Main main(game.context());
        // Building the window alone creates the missing file, with 0 bytes.
        QVERIFY(QFileInfo(game.path(fileName)).isFile());
        QCOMPARE(QFileInfo(game.path(fileName)).size(), 0);
        QCOMPARE(boxTexts(main), QStringList(10));
        QVERIFY(game.messages.shown().isEmpty());
    }

    void savingWritesTenLines()
    {
        GameFixture game;
        Main main(game.context());
        QTest::keyClicks(main.box[3], QStringLiteral("harbour"));
        QTest::mouseClick(main.Command1, Qt::LeftButton);
        QCOMPARE(game.readFile(fileName), QByteArray("\r\n\r\n\r\nharbour\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
        // Every one of the ten lines ends in CRLF, the empty ones too: 7 bytes of harbour plus 10
        // × 2 gives 27.
        QCOMPARE(QFileInfo(game.path(fileName)).size(), qint64(QStringLiteral("harbour").size() + 20));
        QVERIFY(game.messages.shown().isEmpty());
        // Saving does not check answers, so the verdicts stay empty.
        for (const QLabel *status : main.c)
            QCOMPARE(status->text(), QString());
    }

    void saveAndLoadRoundTrip()
    {
        GameFixture game;
        // Leading and trailing spaces, Windows-1252 characters, an LF inside an answer and empty
        // boxes must all come back unchanged. a\nb survives because only CR or CRLF ends a line on
        // load.
        const QStringList texts{"quillobar", "", " lead", "trail ", "café €", "a\nb", "x", "", "tapmarble", "z"};
        {
            Main main(game.context());
            for (int i = 0; i < 10; ++i)
                main.box[i]->setText(texts[i]);
            main.Command1_Click();
        }
        // The inner block destroyed the first window, so this one sees only what was saved to the
        // file.
        Main again(game.context());
        QCOMPARE(boxTexts(again), texts);
    }

    void folderInTheWay()
    {
        GameFixture game;
        QVERIFY(QDir(game.folder.path()).mkdir(fileName));
        Main main(game.context());
        // The folder makes loading fail with one warning that names the file.
        QCOMPARE(game.messages.count(ScriptedMessageBoxes::Kind::Warning), 1);
        QVERIFY(game.messages.shown().first().text.contains(fileName));

        main.box[0]->setText(QStringLiteral("quillobar"));
        main.Command1_Click();
        // The save adds a second warning. The box keeps its text, the folder stays, and the button
        // stays enabled for another try.
        QCOMPARE(game.messages.count(ScriptedMessageBoxes::Kind::Warning), 2);
        const QString message = game.messages.shown().last().text;
        QVERIFY2(message.contains(fileName) && message.contains(QStringLiteral("folder")), qPrintable(message));
        QCOMPARE(main.box[0]->text(), QStringLiteral("quillobar"));
        QVERIFY(QFileInfo(game.path(fileName)).isDir());
        QVERIFY(main.Command1->isEnabled());
    }

    void unwritableFolderKeepsTheOldFile()
    {
        if (geteuid() == 0)
            QSKIP("Running as root, which writes through any permission.");
        GameFixture game;
        const QByteArray before("old\r\n");
        game.writeFile(fileName, before);
        Main main(game.context());
        // Only the folder loses write permission, while the file keeps its own. The save must
        // still fail and leave the old bytes.
        QFile::setPermissions(game.folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        main.box[0]->setText(QStringLiteral("new"));
        main.Command1_Click();
        // Write permission is restored before the checks, because a failing QCOMPARE returns
        // early.
        QFile::setPermissions(game.folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(game.messages.count(ScriptedMessageBoxes::Kind::Warning), 1);
        QVERIFY(game.messages.shown().first().text.contains(fileName));
        QCOMPARE(game.readFile(fileName), before);
        QCOMPARE(main.box[0]->text(), QStringLiteral("new"));
    }

    void unstorableCharacterRefusesTheSave()
    {
        GameFixture game;
        const QByteArray before("kept\r\n");
        game.writeFile(fileName, before);
        Main main(game.context());
        // ł has no Windows-1252 byte. Box 4 is the 1914 row, and the message must name both the
        // row and the character.
        main.box[4]->setText(QStringLiteral("gall\u0142more"));
        main.Command1_Click();
        QCOMPARE(game.messages.count(ScriptedMessageBoxes::Kind::Warning), 1);
        const QString message = game.messages.shown().first().text;
        QVERIFY2(message.contains(QStringLiteral("1914")) && message.contains(QStringLiteral("\u0142")),
                 qPrintable(message));
        QCOMPARE(game.readFile(fileName), before);
        QCOMPARE(main.box[4]->text(), QStringLiteral("gall\u0142more"));
    }

    void closingEndsTheProgramWithoutQuestions()
    {
        GameFixture game;
        QSignalSpy ended(&game.forms, &Forms::lastFormUnloaded);
        auto *main = new Main(game.context());
        main->Show();
        main->box[0]->setText(QStringLiteral("typed"));
        // close returns true even with unsaved typed text, so no question is asked.
        QVERIFY(main->close());
        QCOMPARE(ended.count(), 1);
        QVERIFY(game.messages.shown().isEmpty());
        QCOMPARE(game.readFile(fileName), QByteArray()); // nothing saved at close
    }

    // Closing either window unloads both, each unload handler once.
    void closingSequences_data()
    {
        QTest::addColumn<bool>("closeOther");
        QTest::newRow("year-answers window closed") << false;
        QTest::newRow("other window closed") << true;
    }

    void closingSequences()
    {
        QFETCH(bool, closeOther);
        GameFixture game;
        QSignalSpy ended(&game.forms, &Forms::lastFormUnloaded);
        int otherUnloads = 0;
        auto *main = new Main(game.context());
        // Constructing a form registers it in game.forms in creation order, as loaded() shows
        // next.
        auto *other = new OtherForm(game.forms, *main, otherUnloads);
        QCOMPARE(game.forms.loaded(), (QList<Form *>{main, other}));
        if (closeOther) {
            // Main is hidden, so only the other window is on screen when it is closed.
            main->Hide();
            other->Show();
            QVERIFY(other->close());
        } else {
            main->Show();
            QVERIFY(main->close());
        }
        // Either way the other form unloads once and lastFormUnloaded fires once, even though its
        // handler calls UnloadAllForms from inside an unload.
        QCOMPARE(otherUnloads, 1);
        QCOMPARE(ended.count(), 1);
        QVERIFY(game.forms.loaded().isEmpty());
    }

    void unloadAllFormsSparesOnlyTheExactName_data()
    {
        QTest::addColumn<QString>("ignore");
        QTest::addColumn<int>("left");
        // The spared name is compared case by case: Quiz keeps the Quiz form, and quiz spares
        // nothing.
        QTest::newRow("Quiz") << QStringLiteral("Quiz") << 1;
        QTest::newRow("quiz, other case") << QStringLiteral("quiz") << 0;
    }

    // The routine's own walk, with forms whose unload handlers do nothing.
    void unloadAllFormsSparesOnlyTheExactName()
    {
        QFETCH(QString, ignore);
        QFETCH(int, left);
        Forms forms;
        new Form(forms, QStringLiteral("Main"));
        new Form(forms, QStringLiteral("Quiz"));
        ::UnloadAllForms(forms, ignore);
        QCOMPARE(forms.loaded().size(), left);
        // The form left over must be Quiz, not Main.
        if (left)
            QCOMPARE(forms.loaded().first()->name(), QStringLiteral("Quiz"));
    }
};

QTEST_MAIN(TestMain)
#include "tst_main.moc"
