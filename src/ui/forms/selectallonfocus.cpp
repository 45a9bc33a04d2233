#include "ui/forms/selectallonfocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

SelectAllOnFocus::SelectAllOnFocus(QLineEdit *edit) : QObject(edit), m_edit(edit)
{
    edit->installEventFilter(this);
}

SelectAllOnFocus::~SelectAllOnFocus() = default;

bool SelectAllOnFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the caret, not before.
        QTimer::singleShot(0, m_edit, [edit = QPointer<QLineEdit>(m_edit)] {
            if (edit)
                edit->selectAll();
        });
    }
    return false;
}
