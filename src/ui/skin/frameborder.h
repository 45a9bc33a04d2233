#pragma once

#include <QList>

class QWidget;

// Creates the window's four border lines (Line1_0 to Line1_3) unless it has them, places and
// colours them for its present size, and shows them exactly when the border is on.
void drawFrameBorder(QWidget &window, bool borderOn);

// The window's border lines, in order, or an empty list before the border is drawn.
QList<QWidget *> borderLineWidgets(QWidget &window);

void setFrameBorderVisible(QWidget &window, bool visible);
