#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

class Skin;

// The splash window: black, borderless, the title pictures and a row of dots that grows while the
// main window loads.
class StartForm final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartForm)
public:
    explicit StartForm(const Skin &skin, QWidget *parent = nullptr);

    // Centres the splash, shows it and starts the dots.
    void start();
    void stop();

    QLabel *image(int index) const { return m_images[index]; }
    QLabel *label(int index) const { return m_labels[index]; }
    QTimer &timer() { return m_timer; }

private:
    void paintEvent(QPaintEvent *event) override;
    void tick();
    void stretchTitleBar();

    QLabel *m_images[3];
    QLabel *m_labels[3];
    QTimer m_timer;
    QIcon m_icon;
};
