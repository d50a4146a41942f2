#pragma once

#include "platform/form.h"
#include "platform/formcontext.h"
#include "questions/soldier1steps.h"
#include "questions/soldier2steps.h"
#include "questions/soldier3steps.h"
#include "quiz_window/answertable.h"

#include <QList>
#include <QString>

class MultiLineTextBox;
class PictureButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TabControl;
class WebBrowser;

// The quiz window on the First World War: ten tabs of questions, seventeen
// answer boxes, an information box that shows every verdict and a browser
// pane that opens after the first right answer. Its handlers are spread over
// the quiz_window (layout, answers file, progress, resize), results and
// questions modules.
class Quiz : public Form
{
    Q_OBJECT

public:
    static constexpr int boxCount = 17;

    explicit Quiz(const FormContext &context);
    ~Quiz() override;

    QString answersPath() const;

    // Recounts the right boxes against the table: unlocks tabs 1 to 3, shows
    // laststep at seventeen and the browser pane after the first right box.
    void UpdateProgress(AnswerTable table);

    // The accepted answers, filled at every activation.
    AnswerTable answerTable;

    // Controls, by the names and indices the game uses.
    PictureButton *Image2 = nullptr; // "Save"
    PictureButton *Image3 = nullptr; // "Main"
    QList<PictureButton *> nav;      // 0 Go, 1 back, 2 forward, 3 reload
    TabControl *SSTab1 = nullptr;
    QGroupBox *Info_Frame = nullptr;
    MultiLineTextBox *Info = nullptr;
    QLineEdit *addressbar = nullptr;
    ::WebBrowser *WebBrowser = nullptr;

    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QGroupBox *Frame5 = nullptr;
    QGroupBox *Frame6 = nullptr;
    QGroupBox *Frame7 = nullptr;
    QGroupBox *Frame8 = nullptr;
    QGroupBox *Frame14 = nullptr;
    QGroupBox *Frame15 = nullptr;
    QGroupBox *Frame16 = nullptr;
    QGroupBox *Frame17 = nullptr;
    QGroupBox *Frame18 = nullptr;
    QGroupBox *Frame19 = nullptr;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QList<QLabel *> Label8;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label14 = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label16 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label19 = nullptr;

    QList<QLineEdit *> PW_answer;
    QPushButton *PW_check = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command10 = nullptr;
    QPushButton *Command11 = nullptr;
    QPushButton *Command12 = nullptr;
    QPushButton *Command13 = nullptr;
    QPushButton *Command14 = nullptr;
    QPushButton *Command15 = nullptr;
    QPushButton *Command16 = nullptr;
    QPushButton *Command17 = nullptr;
    QPushButton *Command18 = nullptr;
    QPushButton *Command19 = nullptr;
    QPushButton *Command20 = nullptr;
    QPushButton *laststep = nullptr;

    // The hidden click-order trackers; never shown or saved.
    Soldier1Steps soldier1Steps;
    Soldier2Steps soldier2Steps;
    Soldier3Steps soldier3Steps;

    // Handlers of the window's own pictures.
    void Image2_Click();
    void Image3_Click();

    // The browser pane: its pictures and the browser's completed navigations.
    void nav_Click(int Index);
    void WebBrowser_NavigateComplete2(const QString &URL);

    // The question checks.
    void PW_check_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();

    // The link buttons and the password checks.
    void Command7_Click();
    void Command8_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Command20_Click();
    void laststep_Click();

protected:
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload() override;
    void Form_Resize() override;

private:
    void createControls();
    void createTabPages();
    void createBrowserPane();
    void connectHandlers();
    // Wiring of the result, browser, link and password handlers.
    void connectResultHandlers();
    // Wiring of the question checks.
    void connectQuestionHandlers();
    // Loads the answers file into the boxes; creates it empty if missing.
    void loadAnswers();
    // Writes the answers file and reports the outcome; false if it failed.
    bool saveAnswers();
    // Writes the answers file without telling the player; the boxes in
    // keepFromFile get the line the file held before instead of their text.
    // Returns why it failed, empty on success.
    QString writeAnswers(const QList<int> &keepFromFile = {});
    // The save after Yes on leaving or closing: an answer the file cannot
    // store is named, with the choice to save every other box or nothing;
    // on closing a failed write may be tried again. True when the file
    // holds every box.
    bool saveOnLeaving(bool closing);

    FormContext m_context;
    // A save answered Yes on leaving failed: the boxes hold newer answers
    // than the file, and the next activation must not load it over them.
    bool m_keepBoxesOnReturn = false;
};
