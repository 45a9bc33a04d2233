/*
 * Caches each row's size hint by the row's display text, so rows with equal text share one entry.
 */
#include "ui/forms/rowsizecache.h"

#include <QWidget>

namespace {

// Texts of rows long gone (renamed or deleted notes) are dropped now and then.
constexpr qsizetype MostSizesKept = 4096;

} // namespace

QSize RowSizeCache::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QWidget *widget = option.widget;
    const Measure measure{option.font, widget ? widget->logicalDpiX() : 0, widget ? widget->logicalDpiY() : 0,
                          widget ? widget->devicePixelRatioF() : 1};
    // A size holds only for one font, resolution and pixel ratio, so a change in any of them drops
    // every size; reaching 4096 entries does the same. With no widget, both resolutions count as 0
    // and the ratio as 1.
    if (!(measure == m_measure) || m_sizes.size() >= MostSizesKept) {
        m_sizes.clear();
        m_measure = measure;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (const auto known = m_sizes.constFind(text); known != m_sizes.cend())
        return *known;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    m_sizes.insert(text, size);
    return size;
}
