#include "app/accessibleinterfaces.h"

#include "ui/datestrip/datestrip.h"
#include "ui/datestrip/datestripaccessible.h"
#include "ui/skin/picturebutton.h"
#include "ui/skin/picturebuttonaccessible.h"
#include "ui/skin/windowaccessible.h"

namespace {

// Qt asks for each class of an object, the most derived first, and the factory installed last is
// asked first. Windows built on a plain QWidget would otherwise be reported as a "filler".
QAccessibleInterface *skinnedInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureButton"))
        return new PictureButtonAccessible(static_cast<PictureButton *>(object));
    if (className == QLatin1String("DateStrip"))
        return new DateStripAccessible(static_cast<DateStrip *>(object));
    if (className == QLatin1String("QWidget")) {
        auto *widget = static_cast<QWidget *>(object);
        if (widget->isWindow())
            return new WindowAccessible(widget);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(skinnedInterface);
}
