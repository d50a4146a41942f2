#pragma once

#include <QString>
#include <QWidget>

class Forms;

// A top-level window of the game. It registers itself with the program's
// loaded forms when it is created and is shown, hidden and unloaded through
// them, which run its Load/Activate/Deactivate/Unload handlers the way the
// game expects: activation is program-level, not window-manager focus.
class Form : public QWidget
{
    Q_OBJECT

public:
    Form(Forms &forms, const QString &name);
    ~Form() override;

    QString name() const { return m_name; }
    Forms &forms() const { return m_forms; }

    // Shows the form, not modal, and makes it the program's active form.
    void Show();
    // Hides the form; it stays loaded.
    void Hide();
    // Unloads the form: its Form_Unload runs once, then it is destroyed.
    void Unload();

    // Sets the size of the client area, given in twips.
    void setClientSizeTwips(int width, int height);

protected:
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Unload() {}
    virtual void Form_Resize() {}

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class Forms;

    Forms &m_forms;
    const QString m_name;
};
