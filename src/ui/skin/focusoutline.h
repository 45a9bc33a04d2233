#pragma once

#include <QColor>
#include <QObject>

class QFrame;

// The colour in which the skin shows where the keyboard focus is: a bright shade of the blue of the
// note list's text, on the black ground.
inline const QColor SkinFocusColour{90, 200, 255};

// Draws a plain framed box's outline in the focus colour while the box has the keyboard focus, and
// gives it back its own colour when the focus leaves.
class FocusOutline final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusOutline)

public:
    static void install(QFrame *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusOutline(QFrame *box);

    QFrame *m_box;
    QColor m_ownColour;
};
