#pragma once

#include "ui/forms/form1.h"
#include "ui/skin/skin.h"

#include <QLoggingCategory>
#include <QTest>

#include <memory>

// One skin for a whole test run. Until every picture exists a missing one only warns, and the
// tests look at which face a button wears, not at its pixels.
inline std::unique_ptr<Skin> makeQuietSkin()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    return std::make_unique<Skin>(1.0);
}

// The main window laid out and shown, as the program's start leaves it.
inline bool showMainWindow(Form1 &form, const Form1::LayoutRequest &request = {})
{
    form.layoutMainWindow(request);
    form.drawFrameBorder();
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}
