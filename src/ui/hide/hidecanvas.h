#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>

// hiddenImage: the drawing area of hide mode over the note area. The animations draw into its
// off-screen image, made by the first resetImage(); the widget shows that image, stretched to its own
// size, and black while there is none.
class HideCanvas final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HideCanvas)
public:
    // Changed parts reach the screen at most this often: the display shows no more.
    static constexpr int UpdatesPerSecond = 60;

    explicit HideCanvas(QWidget *parent = nullptr);

    // A black image of the widget's present size.
    void resetImage();
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }
    // Twips per pixel of the screen the widget is on, per axis.
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;

    // Shows the image's pixels in `changed` again: at once when the last update is a display
    // refresh or more ago, else together with any later changes at the next refresh.
    void showChanged(const QRect &changed);

private:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void sendPending();

    QImage m_image;
    QRect m_pending;
    QTimer m_nextRefresh;
    QElapsedTimer m_sinceUpdate;
    bool m_awaitingPaint = false;
};
