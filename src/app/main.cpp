#include "app/quillboxapplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillbox"));
    // No display name: Qt would append it to every window title ("Quillbox - Lock — Quillbox"),
    // and each window already carries its own full title.
    QApplication::setApplicationVersion(QStringLiteral(QUILLBOX_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    return runQuillbox(app);
}
