/*
 * Paints one date glyph pixmap stretched to the widget's rectangle.
 */
#include "ui/datestrip/dateglyphimage.h"

#include <QPainter>

DateGlyphImage::DateGlyphImage(QWidget *parent) : QWidget(parent)
{
    setEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DateGlyphImage::setPixmap(const QPixmap &pixmap)
{
    // Equal cache keys mean the same pixmap, so an unchanged glyph is not repainted.
    if (pixmap.cacheKey() == m_pixmap.cacheKey())
        return;
    m_pixmap = pixmap;
    update();
}

void DateGlyphImage::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixmap);
}
