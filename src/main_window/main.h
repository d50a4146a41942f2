#pragma once

#include "platform/form.h"
#include "platform/formcontext.h"

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class Quiz;

// The year-answers window, the program's first window: ten answer boxes,
// one per year from 1910 to 1919, "Check" and "Save answers".
class Main : public Form
{
    Q_OBJECT

public:
    static constexpr int rowCount = 10;

    explicit Main(const FormContext &context);

    // Unloads every loaded form whose name differs from formToIgnore.
    void UnloadAllForms(const QString &formToIgnore);

    QString answersPath() const;

    // The quiz window, created on first use.
    Quiz *quiz();
    bool hasQuiz() const;

    // Controls, addressed by the names and indices the game uses.
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QList<QLabel *> yearLabels;
    QList<QLineEdit *> box;
    QList<QLabel *> c;
    QPushButton *check = nullptr;
    QPushButton *Command1 = nullptr;

    void check_Click();
    void Command1_Click();
    // The link "Devuvoz" in Label1: the level page, where the year riddles
    // are, in the desktop's web browser.
    void Label1_LinkClick();

protected:
    void Form_Unload() override;

private:
    void createControls();
    void Form_Load();

    FormContext m_context;
};
