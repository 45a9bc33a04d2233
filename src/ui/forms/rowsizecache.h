#pragma once

#include <QFont>
#include <QHash>
#include <QSize>
#include <QStyledItemDelegate>

// The item delegate of a list whose rows are plain text in the list's own font. A list lays out
// every row again whenever its rows change place (a sort, a move, a row added or removed), and
// working out a row's size means shaping its text, which for a full list of notes costs far more
// than the change itself. This delegate keeps each text's size and works it out once; the sizes are
// dropped when the font, the screen's resolution or the style changes, or the list says so.
class RowSizeCache final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RowSizeCache)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void clear() { m_sizes.clear(); }

private:
    struct Measure
    {
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        qreal pixelRatio = 1;
        bool operator==(const Measure &) const = default;
    };

    mutable QHash<QString, QSize> m_sizes;
    mutable Measure m_measure;
};
