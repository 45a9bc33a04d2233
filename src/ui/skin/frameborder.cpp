/*
 * Keeps a window's border as child widgets found by object name, so drawing again after a resize
 * reuses the same lines instead of adding new ones, and visibility is switched on those same
 * widgets.
 */
#include "ui/skin/frameborder.h"

#include "core/layout/borderlines.h"
#include "ui/skin/consolepalette.h"

#include <QWidget>

namespace {

QString lineName(int index)
{
    return QStringLiteral("Line1_%1").arg(index);
}

QRect lineRect(const QLine &line)
{
    // A line with no vertical extent is horizontal and becomes dx wide and one pixel high; any
    // other line becomes one pixel wide and dy high.
    if (line.dy() == 0)
        return {line.x1(), line.y1(), line.dx(), 1};
    return {line.x1(), line.y1(), 1, line.dy()};
}

} // namespace

void drawFrameBorder(QWidget &window, bool borderOn)
{
    const auto lines = frameBorderLines(window.size());
    for (int i = 0; i < int(lines.size()); ++i) {
        auto *line = window.findChild<QWidget *>(lineName(i), Qt::FindDirectChildrenOnly);
        if (!line) {
            line = new QWidget(&window);
            line->setObjectName(lineName(i));
            // The lines let mouse events through to the window beneath, so pressing on the border
            // still reaches the window's own handling.
            line->setAttribute(Qt::WA_TransparentForMouseEvents);
            line->setAutoFillBackground(true);
        }
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, consoleColour(lines[size_t(i)].colourIndex));
        line->setPalette(palette);
        line->setGeometry(lineRect(lines[size_t(i)].line));
        // Raised on every call so the lines stay above the window's other children.
        line->raise();
    }
    setFrameBorderVisible(window, borderOn);
}

QList<QWidget *> borderLineWidgets(QWidget &window)
{
    QList<QWidget *> found;
    for (int i = 0; i < 4; ++i) {
        if (auto *line = window.findChild<QWidget *>(lineName(i), Qt::FindDirectChildrenOnly))
            found.append(line);
    }
    return found;
}

void setFrameBorderVisible(QWidget &window, bool visible)
{
    for (QWidget *line : borderLineWidgets(window))
        line->setVisible(visible);
}
