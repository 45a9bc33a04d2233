/*
 * Serves icon pixmaps from a hash keyed by exact pixel size. The kept pictures fill it at
 * construction, and any other size is drawn once and added. Scaled and painted requests convert to
 * device pixels and go through pixmap().
 */
#include "ui/skin/programiconengine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

quint64 sizeKey(QSize size)
{
    // Width fills the upper 32 bits and height the lower, so 16x32 gives (16 << 32) | 32, and no
    // two sizes share a key.
    return quint64(quint32(size.width())) << 32 | quint32(size.height());
}

} // namespace

ProgramIconEngine::ProgramIconEngine(const QList<QPixmap> &kept, DrawIcon draw) : m_draw(std::move(draw))
{
    for (const QPixmap &pixmap : kept) {
        // Null pictures are skipped, so they neither take a size nor are offered as available.
        if (pixmap.isNull())
            continue;
        m_pixmaps.insert(sizeKey(pixmap.size()), pixmap);
        m_keptSizes.append(pixmap.size());
    }
}

QPixmap ProgramIconEngine::sized(QSize pixels)
{
    if (pixels.isEmpty())
        return {};
    if (const auto kept = m_pixmaps.constFind(sizeKey(pixels)); kept != m_pixmaps.cend())
        return *kept;
    const QPixmap drawn = QPixmap::fromImage(m_draw(pixels));
    m_pixmaps.insert(sizeKey(pixels), drawn);
    return drawn;
}

QPixmap ProgramIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    const QPixmap normal = sized(size);
    // Mode variants need the style, which only a QApplication has; otherwise the normal face is
    // returned.
    if (mode == QIcon::Normal || normal.isNull() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return normal;
    // Disabled, active and selected faces look as the style draws them for any icon.
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, normal, &option);
}

QPixmap ProgramIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    QPixmap drawn = pixmap((QSizeF(size) * scale).toSize(), mode, state);
    // A 16x16 request at scale 2 gives a 32x32 pixmap with ratio 2, which lays out as 16x16.
    drawn.setDevicePixelRatio(scale);
    return drawn;
}

void ProgramIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
}

QSize ProgramIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Any size can be drawn, so the requested size is always the actual one.
    return size;
}

QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return m_keptSizes;
}

QString ProgramIconEngine::key() const
{
    return QStringLiteral("quillbox-program-icon");
}

QIconEngine *ProgramIconEngine::clone() const
{
    return new ProgramIconEngine(*this);
}

bool ProgramIconEngine::isNull()
{
    return m_pixmaps.isEmpty() && !m_draw;
}
