#pragma once

#include <QImage>
#include <QWidget>

// hiddenImage: the drawing area of hide mode over the note area. The animations draw into its
// off-screen image; the widget shows that image, stretched to its own size.
class HideCanvas final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HideCanvas)
public:
    explicit HideCanvas(QWidget *parent = nullptr);

    // A black image of the widget's present size.
    void resetImage();
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // Twips per pixel of the screen the widget is on, per axis.
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

private:
    void paintEvent(QPaintEvent *event) override;

    QImage m_image;
};
