#pragma once

class Motion;

// The outlined frame box `space1` that opens over the note area before a side panel's content shows.
// Growing ends with the panel text box `about1` (when the window has one) on the box's rectangle.
void growFrameBox(const Motion &motion);
// Closes the box and gives it back its rest size.
void shrinkFrameBox(const Motion &motion);
