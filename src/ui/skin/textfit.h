#pragma once

class QWidget;

// The controls were placed for a narrower face than today's desktop fonts, and a translation can be
// longer still. One rule makes every caption and text show whole:
//  1. a control whose text does not fit its rectangle grows where its window has room: to the side
//     its text is aligned away from, up to the next shown control beside it or the edge of its
//     parent; a text that wraps also grows downward, up to the next control below;
//  2. if the text still does not fit, the control's font shrinks half a point at a time, down to a
//     smallest readable size.
// Fitting starts again from the control's own font and its placed rectangle each time, so a shorter
// text after a longer one gets its full font back.

// Whether a label, button or frame shows its whole text inside its rectangle, measured in its own
// font where its style puts the text. Other controls always do.
bool showsWholeText(const QWidget *control);

// Fits every label, button and frame caption inside the window (or panel) by the rule above; hidden
// ones too, so that they fit when they show. Only shown neighbours limit the room.
void fitTexts(QWidget *window);
