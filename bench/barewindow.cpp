// The floor of the start-up and idle benchmarks: the least a Qt Widgets program does to show one
// frameless window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(633, 425);
    window.show();
    return application.exec();
}
