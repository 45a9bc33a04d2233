#pragma once

class Form1;
class QPlainTextEdit;

// The text box `about1` of the quick-help and about panels: read-only, scrolling vertically, in the
// desktop's button colours with the arrow pointer, hidden until a panel shows it. The frame box puts
// it on its own rectangle when it has grown.
QPlainTextEdit *buildAboutBox(Form1 &form);
