// The year-answers window's layout and nothing else, written straight with
// Qt widgets: the peer that the game's start-up is measured against. It
// links no game code, reads no file and sets no application attribute, so
// whatever the game does beyond showing this window shows up in the ratios.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include <limits>

namespace {

// One logical pixel is 15 twips, rounded.
constexpr int px(int twips) { return (twips + 7) / 15; }
// Each value is converted on its own, for example rect(600, 240, 1575, 495) gives (40, 16, 105,
// 33).
QRect rect(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

const QColor orange(255, 128, 0);
const QColor black(0, 0, 0);
const QColor grey(0x80, 0x80, 0x80);
const QColor lightBlue(0xA6, 0xCA, 0xF0);
const QColor darkBlue(0x00, 0x4E, 0x98);

// Each label is a child of parent, so the window deletes it; both text roles get the colour, so it
// shows whichever role the style draws with.
QLabel *label(QWidget *parent, const QString &text, const QRect &geometry, const QColor &color)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    l->setPalette(palette);
    return l;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Zodazerurev"));
    // 3225 × 8235 twips round to 215 × 549 logical pixels.
    window.resize(px(3225), px(8235));
    // Without auto-fill the black Window colour would not be painted behind the children.
    window.setAutoFillBackground(true);
    QPalette windowPalette = window.palette();
    windowPalette.setColor(QPalette::Window, black);
    window.setPalette(windowPalette);

    QLabel *title = label(&window, QStringLiteral("Zuvuzuvav"), rect(600, 240, 1575, 495), orange);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(15.75);
    titleFont.setWeight(QFont::Normal);
    title->setFont(titleFont);

    QLabel *intro = label(&window,
                          QStringLiteral("You need all the answers  of the Devuvoz to continue. Meanwhile, you can "
                                         "use this program to save your answers.  "),
                          rect(120, 840, 2655, 975), grey);
    intro->setWordWrap(true);

    QList<QWidget *> order;
    // Rows are 480 twips (32 px) apart; the box starts 120 twips above its year label, so the two
    // texts line up.
    for (int i = 0; i < 10; ++i) {
        const int year = 1910 + i;
        label(&window, QString::number(year), rect(360, 2160 + 480 * i, 495, 255), grey);

        auto *box = new QLineEdit(&window);
        box->setGeometry(rect(960, 2040 + 480 * i, 1215, 375));
        // Lifts QLineEdit's default 32767-character limit.
        box->setMaxLength(std::numeric_limits<int>::max());
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Base, lightBlue);
        boxPalette.setColor(QPalette::Text, darkBlue);
        box->setPalette(boxPalette);
        order << box;

        // The empty label fills the slot where a row's verdict would appear.
        label(&window, QString(), rect(2280, 2160 + 480 * i, 495, 255), grey);
    }

    auto *check = new QPushButton(QStringLiteral("Check"), &window);
    check->setGeometry(rect(600, 7080, 1455, 375));
    auto *save = new QPushButton(QStringLiteral("Save answers"), &window);
    save->setGeometry(rect(600, 7680, 1455, 375));
    QPalette savePalette = save->palette();
    savePalette.setColor(QPalette::Button, orange);
    save->setPalette(savePalette);
    save->setAutoFillBackground(true);

    order << check << save;
    // Links each neighbouring pair, so Tab goes through the ten boxes in year order, then Check,
    // then Save answers.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The 1910 box takes the first keystrokes.
    order.first()->setFocus();

    window.show();
    return app.exec();
}
