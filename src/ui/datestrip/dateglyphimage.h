#pragma once

#include <QPixmap>
#include <QWidget>

// One position of the date strip: shows a glyph picture as it is, also while disabled (a disabled
// label would grey it out when the main window disables the strip during work). It takes no mouse
// input; the holder gets all of it.
class DateGlyphImage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateGlyphImage)

public:
    explicit DateGlyphImage(QWidget *parent);

    void setPixmap(const QPixmap &pixmap);
    QPixmap pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};
