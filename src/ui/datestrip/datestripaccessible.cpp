/*
 * Presents the date strip to assistive technology as one static text. Its name and value are both
 * the text of the frame now on show.
 */
#include "ui/datestrip/datestripaccessible.h"

#include "ui/datestrip/datestrip.h"

#include <QCoreApplication>

DateStripAccessible::DateStripAccessible(DateStrip *strip) : QAccessibleWidget(strip, QAccessible::StaticText)
{
}

QString DateStripAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
    case QAccessible::Value:
        return dateFrameText(static_cast<const DateStrip *>(widget())->shownFrame());
    case QAccessible::Description:
        return QCoreApplication::translate("DateStripAccessible", "Date display");
    default:
        return QAccessibleWidget::text(t);
    }
}

// With no children, the ten glyph widgets inside the strip stay out of the accessibility tree.
int DateStripAccessible::childCount() const
{
    return 0;
}

QAccessibleInterface *DateStripAccessible::child(int) const
{
    return nullptr;
}

int DateStripAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}
