#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

// Types text into an edit line the way a person replaces what it holds: focus, select all, delete,
// then the keys.
inline void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QCoreApplication::processEvents();
    QTest::keyClicks(edit, text);
}
