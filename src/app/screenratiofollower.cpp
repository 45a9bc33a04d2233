/*
 * Keeps each top-level window's skin pictures drawn for that window's own device pixel ratio. An
 * event filter on the whole application catches each window's Show, redraws it at once and
 * connects its native window so that a later move to another screen redraws it again. m_watched
 * holds each connected handle, so a window shown again is not connected twice; a destroyed handle
 * is taken out.
 */
#include "app/screenratiofollower.h"

#include "ui/datestrip/datestrip.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/skin.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

ScreenRatioFollower::ScreenRatioFollower(const Skin &skin, QObject *parent) : QObject(parent), m_skin(skin)
{
    qApp->installEventFilter(this);
}

ScreenRatioFollower::~ScreenRatioFollower()
{
    qApp->removeEventFilter(this);
}

bool ScreenRatioFollower::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow()) {
            watch(widget);
            followRatio(widget);
        }
    }
    // False lets the Show go on to the window; the filter only looks at events and never consumes
    // them.
    return false;
}

void ScreenRatioFollower::watch(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    // A window with no native handle yet cannot report screen changes and is left unwatched.
    if (!handle || m_watched.contains(handle))
        return;
    m_watched.insert(handle);
    // A screen change that comes after the widget is gone does nothing.
    const QPointer<QWidget> guarded(window);
    connect(handle, &QWindow::screenChanged, this, [this, guarded] {
        if (guarded)
            followRatio(guarded);
    });
    connect(handle, &QObject::destroyed, this, [this, handle] { m_watched.remove(handle); });
}

void ScreenRatioFollower::followRatio(QWidget *window) const
{
    const qreal ratio = window->devicePixelRatioF();
    const auto redrawn = [this, ratio](const QPixmap &pixmap) { return m_skin.atRatio(pixmap, ratio); };
    for (PictureButton *button : window->findChildren<PictureButton *>()) {
        const auto &faces = button->faces();
        button->setFaces(redrawn(faces[0]), redrawn(faces[1]), redrawn(faces[2]));
    }
    for (DateStrip *strip : window->findChildren<DateStrip *>()) {
        QList<QPixmap> glyphs = strip->glyphs();
        for (QPixmap &glyph : glyphs)
            glyph = redrawn(glyph);
        strip->setGlyphs(std::move(glyphs));
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // Labels that show text and no picture are left as they are.
        const QPixmap picture = label->pixmap();
        if (!picture.isNull())
            label->setPixmap(redrawn(picture));
    }
}
