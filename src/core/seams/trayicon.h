#pragma once

#include <QObject>

// The notification-area icon. activated() carries the mouse message codes the program reacts to:
// 513 left press, 515 double click, 517 right click.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isAvailable() const = 0;
    virtual void show(const QString &toolTip) = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;

Q_SIGNALS:
    void activated(int code);
};
