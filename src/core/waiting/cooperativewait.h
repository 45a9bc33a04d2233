#pragma once

// Waits the given time while the program goes on handling events: a local event loop ended by a
// precise timer, never a blocking sleep, so timers tick and clicks arrive during every pause.
void waitWithEvents(int milliseconds);
