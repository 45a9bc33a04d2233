#pragma once

#include <QAccessibleWidget>

class DateStrip;

// The date strip as assistive technologies see it: one label whose name is the text it shows
// ("12-13.2026"), not ten unnamed glyph pictures.
class DateStripAccessible final : public QAccessibleWidget
{
public:
    explicit DateStripAccessible(DateStrip *strip);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};
