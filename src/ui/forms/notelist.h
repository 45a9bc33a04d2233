#pragma once

#include <QListWidget>

// The note list. A plain list makes its first row current whenever it takes the keyboard focus
// without a current row, which would select a note nobody chose (and pop up the protection dialog
// for a protected one) just because the window came up; this list keeps "no row selected" until a
// row is chosen by the user or the program.
class NoteList final : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

private:
    void focusInEvent(QFocusEvent *event) override
    {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
    }
};
