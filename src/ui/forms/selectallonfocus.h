#pragma once

#include <QObject>

class QLineEdit;

// Selects an edit line's whole text whenever it gets the focus, by the keyboard or the mouse.
class SelectAllOnFocus final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectAllOnFocus)

public:
    explicit SelectAllOnFocus(QLineEdit *edit);
    ~SelectAllOnFocus() override;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *m_edit;
};
