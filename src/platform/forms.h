#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class Form;

// The program's loaded forms, in load order, with the active one. Showing a
// form makes it active: the previously active form's Form_Deactivate runs,
// then the new one's Form_Activate. Hiding the active form hands activation
// to another visible form, if there is one. Unloading runs each form's
// Form_Unload exactly once, even when unloading re-enters itself; the
// signal lastFormUnloaded tells the program to end.
class Forms : public QObject
{
    Q_OBJECT

public:
    explicit Forms(QObject *parent = nullptr);
    ~Forms() override;

    QList<Form *> loaded() const;
    Form *find(const QString &name) const;
    Form *active() const { return m_active; }
    bool isUnloading(const Form *form) const { return m_unloading.contains(form); }

    void show(Form *form);
    void hide(Form *form);
    void unload(Form *form);

signals:
    void lastFormUnloaded();

private:
    friend class Form;
    void add(Form *form);
    void forget(Form *form);
    void activate(Form *form);

    QList<QPointer<Form>> m_loaded;
    QSet<const Form *> m_unloading;
    Form *m_active = nullptr;
};
