#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A clickable picture drawn stretched to its control. Assistive technology
// sees a push button named by the picture ("Main", "Save", "Go", ...).
// Space and Enter activate it when it has the focus.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(const QString &resource, const QString &name, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_picture;
};
