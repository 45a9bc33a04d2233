#pragma once

// Lets assistive technologies (AT-SPI, as screen readers read it) see the skinned widgets for what
// they are: picture buttons as push buttons that can be pressed, the date strip as the text it
// shows, and every top-level window as a frame named by its title. Call once, after the
// application object exists and before the first window is shown.
void installAccessibleInterfaces();
