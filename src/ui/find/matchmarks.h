#pragma once

#include <QList>
#include <QStringList>
#include <QTextCursor>

class QPlainTextEdit;

// The places of the found words in the content box. They are marked with extra selections of the box,
// each tagged as a find mark, so that they leave the box's text, its own formats and any other extra
// selection alone. The current place stands out from the others and is scrolled into view.
class MatchMarks final
{
public:
    // More marks than this in one note are not made: each costs time at every paint.
    static constexpr qsizetype MostMarks = 5000;

    explicit MatchMarks(QPlainTextEdit &box);
    Q_DISABLE_COPY_MOVE(MatchMarks)

    // Marks every place of the folded words in what the box shows now, none of them current.
    void mark(const QStringList &words);
    void clear();
    int count() const { return int(m_places.size()); }
    // -1 when no place is current.
    int current() const { return m_current; }
    void setCurrent(int k);

private:
    void apply();

    QPlainTextEdit &m_box;
    QList<QTextCursor> m_places;
    int m_current = -1;
};
