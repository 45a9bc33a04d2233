#pragma once

#include "ui/forms/rowsizecache.h"

#include <QEvent>
#include <QListWidget>

// The note list. A plain list makes its first row current whenever it takes the keyboard focus
// without a current row, which would select a note nobody chose (and pop up the protection dialog
// for a protected one) just because the window came up; this list keeps "no row selected" until a
// row is chosen by the user or the program. It keeps the size of each row's text, so that a sort or
// a move in a full list lays the rows out again without shaping every subject anew.
class NoteList final : public QListWidget
{
    Q_OBJECT
public:
    explicit NoteList(QWidget *parent = nullptr) : QListWidget(parent), m_rowSizes(new RowSizeCache(this))
    {
        setItemDelegate(m_rowSizes);
    }

private:
    void focusInEvent(QFocusEvent *event) override
    {
        QAbstractScrollArea::focusInEvent(event);
        viewport()->update();
    }
    // Before the list's own handling, which lays the rows out again at once.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            m_rowSizes->clear();
        return QListWidget::event(event);
    }

    RowSizeCache *m_rowSizes;
};
