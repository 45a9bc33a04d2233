/*
 * Shows the startup splash: a fixed 478 by 169 black frameless window with skin pictures, version
 * text, a line of growing dots and the program icon painted over it. start centres the splash on
 * the primary screen and starts the timer. The first tick, at 10 ms, stretches the title bar and
 * switches to 20 ms ticks; each later tick adds a dot until stop closes the window.
 */
#include "ui/forms/startform.h"

#include "ui/skin/frameborder.h"
#include "ui/skin/skin.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

constexpr QSize SplashSize{478, 169};
const QColor White(255, 255, 255);
const QColor LightCyan(85, 255, 255);
// Once the dots pass 80 characters, they start again from one.
constexpr int MaxDotsLength = 80;
constexpr int IconRightOffset = 67; // its left edge, from the splash's right edge
constexpr int IconTop = 72;

// Creates a label with its name, pixel geometry, text colour and top-left alignment.
QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

StartForm::StartForm(const Skin &skin, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_icon(skin.programIcon())
{
    setObjectName(QStringLiteral("StartForm"));
    setWindowTitle(tr("Quillbox starting"));
    setFixedSize(SplashSize);
    // Closing the splash must not count as the last window closing, which would quit the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::WaitCursor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    const SkinPicture pictures[3] = {SkinPicture::SplashEmblem, SkinPicture::SplashWord,
                                     SkinPicture::SplashBar};
    const char *names[3] = {"Image1_0", "Image1_1", "Image1_2"};
    for (int i = 0; i < 3; ++i) {
        m_images[i] = new QLabel(this);
        m_images[i]->setObjectName(QLatin1String(names[i]));
        m_images[i]->setPixmap(skin.picture(pictures[i]));
        // Only the bar stretches its picture to its geometry; the other two show their pictures at
        // their own size.
        m_images[i]->setScaledContents(i == 2);
    }
    m_images[0]->setGeometry(13, 13, 43, 41);
    m_images[1]->setGeometry(60, 13, 124, 41);
    // The bar starts one pixel wide at its right end; the first tick stretches it leftwards.
    m_images[2]->setGeometry(width() - 20, 13, 1, m_images[0]->height());
    m_images[2]->hide();

    QFont small = font();
    small.setPointSizeF(9.75);
    m_labels[0] = makeLabel(this, "Label1_0", {56, 72, 409, 65}, White);
    m_labels[0]->setText(tr("Version 1.00.0721\nA private note keeper for Linux"));
    m_labels[1] = makeLabel(this, "Label1_1", {56, 144, 161, 17}, LightCyan);
    m_labels[1]->setText(tr("initiating startup sequence "));
    m_labels[1]->setFont(small);
    m_labels[2] = makeLabel(this, "Label1_2", {216, 144, 257, 17}, LightCyan);
    m_labels[2]->setText(QStringLiteral(". "));
    m_labels[2]->setFont(small);
    // The desktop's face may be wider than the one the places were made for: the dots follow the text.
    const int textEnd = m_labels[1]->x() + m_labels[1]->fontMetrics().horizontalAdvance(m_labels[1]->text());
    // For example, a caption at x 56 whose text is 170 pixels wide ends at 226, past 216: the
    // caption widens to 170, and the dots move to x 226 with a width of 478 − 5 − 226 = 247.
    if (textEnd > m_labels[2]->x()) {
        m_labels[1]->resize(textEnd - m_labels[1]->x(), m_labels[1]->height());
        m_labels[2]->setGeometry(textEnd, m_labels[2]->y(), width() - 5 - textEnd, m_labels[2]->height());
    }

    // The splash always wears its border, whatever the main window's border option says.
    drawFrameBorder(*this, true);

    // tick recognises its first call by this 10 ms interval.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &StartForm::tick);
}

void StartForm::start()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // For example, a 1920-pixel-wide screen starting at x 0 puts the splash at x (1920 − 478)
        // / 2 = 721.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    show();
    m_timer.start();
    // Paints at once instead of waiting for the event loop.
    repaint();
}

void StartForm::stop()
{
    m_timer.stop();
    close();
}

void StartForm::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // The 32 by 32 icon is painted at x 478 − 67 = 411, y 72.
    m_icon.paint(&painter, width() - IconRightOffset, IconTop, 32, 32);
}

void StartForm::tick()
{
    if (m_timer.interval() == 10) {
        m_timer.stop();
        stretchTitleBar();
        m_timer.setInterval(20);
        m_timer.start();
        return;
    }
    QString dots = m_labels[2]->text();
    // Each tick adds ". ", two characters, so the line grows until it passes 80 characters and
    // then restarts as a single ". ".
    if (dots.size() > MaxDotsLength)
        dots.clear();
    m_labels[2]->setText(dots + QStringLiteral(". "));
}

void StartForm::stretchTitleBar()
{
    // From 128 pixels right of the title word to where the bar's right end already stands.
    QLabel *bar = m_images[2];
    // For example, the title word at x 60 gives a left edge of 188; the bar's right end from the
    // constructor is 458 + 1 = 459, so the bar becomes 271 pixels wide.
    const int left = m_images[1]->x() + 128;
    const int right = bar->geometry().right() + 1;
    bar->setGeometry(left, bar->y(), right - left, bar->height());
    bar->show();
}
