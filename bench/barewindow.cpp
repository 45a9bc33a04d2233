// The floors of the start-up and idle benchmarks: the least a Qt Widgets program does to show one
// frameless window of the main window's size. Two variants lay closer floors beside it:
//   --controls  the window holds what any note keeper shows at once: a list of 400 subjects of 20 to
//               60 characters and a text box with a 2 KB text (text shaping, fonts, the item views);
//   --sweep     a 137 x 2 translucent line in the window moves 2 pixels every 100 ms over 40 pixels,
//               then rests 4 to 14 seconds, as the title's scan line does (the cost of that motion).
#include <QApplication>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

namespace {

QString printable(QRandomGenerator &random, int length)
{
    QString text(length, QLatin1Char(' '));
    for (QChar &c : text)
        c = QLatin1Char(char(' ' + random.bounded(95)));
    return text;
}

void addControls(QWidget &window)
{
    QRandomGenerator random(18);
    auto *list = new QListWidget(&window);
    list->setGeometry(10, 10, 200, 405);
    for (int row = 0; row < 400; ++row)
        list->addItem(printable(random, 20 + random.bounded(41)));
    list->setCurrentRow(0);
    auto *text = new QPlainTextEdit(&window);
    text->setGeometry(220, 10, 403, 405);
    text->setPlainText(printable(random, 2048));
}

// A glow fading at both ends, blended over what lies under it: each step draws the window under it too.
class SweepLine final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QLinearGradient glow(0, 0, width(), 0);
        glow.setColorAt(0, QColor(58, 142, 240, 0));
        glow.setColorAt(0.5, QColor(232, 244, 255, 242));
        glow.setColorAt(1, QColor(58, 142, 240, 0));
        QPainter(this).fillRect(rect(), glow);
    }
};

void addSweep(QWidget &window)
{
    auto *line = new SweepLine(&window);
    line->setGeometry(56, 8, 137, 2);
    line->hide();
    auto *timer = new QTimer(&window);
    timer->start(1000);
    QObject::connect(timer, &QTimer::timeout, line, [line, timer] {
        if (line->isHidden()) {
            timer->setInterval(100);
            line->show();
            return;
        }
        line->move(line->x(), line->y() + 2);
        if (line->y() > 48) {
            line->hide();
            line->move(line->x(), 8);
            timer->setInterval(4000 + int(QRandomGenerator::global()->bounded(10000)));
        }
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(633, 425);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QLatin1String("--controls")))
        addControls(window);
    if (arguments.contains(QLatin1String("--sweep")))
        addSweep(window);
    window.show();
    return application.exec();
}
