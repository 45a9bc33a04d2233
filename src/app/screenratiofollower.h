#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;
class QWindow;
class Skin;

// Keeps the skin's pictures sharp on every screen: each top-level window, when it is shown and
// whenever it moves to another screen, gets its pictures drawn for its own device pixel ratio.
// Watches the whole application through an event filter, so no window has to ask for it.
class ScreenRatioFollower final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScreenRatioFollower)

public:
    explicit ScreenRatioFollower(const Skin &skin, QObject *parent = nullptr);
    ~ScreenRatioFollower() override;

    // Gives every picture of the window and its children the window's own ratio.
    void followRatio(QWidget *window) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *window);

    const Skin &m_skin;
    QSet<QWindow *> m_watched;
};
