#pragma once

#include <QAccessibleWidget>

class PictureButton;

// How assistive technologies see a picture button: a push button named by its caption whose
// "press" action runs its click, or a plain graphic when clicking it runs nothing.
class PictureButtonAccessible final : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(PictureButton *button);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    PictureButton *button() const;
};
