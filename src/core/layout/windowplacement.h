#pragma once

#include <QPoint>
#include <QSize>

class TwipsScale;

struct WindowPlacementRequest
{
    bool lastLocation = false;
    QPoint lastPosition; // twips, as stored when the program last closed
    QSize window;        // twips
    QSize screen;        // twips
};

// Where the main window opens, in twips: at its last place when that is asked for and still
// reaches onto the screen (else the top-left corner), at the top-left corner of a screen narrower
// than 635 pixels, and centred otherwise.
QPoint placeMainWindow(const WindowPlacementRequest &request, const TwipsScale &scale);
