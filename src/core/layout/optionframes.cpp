/*
 * Spreads the three option frames over the note area, which it measures from Image1's left and
 * bt_show's top across to h_bar1's right and down to panel2's bottom.
 */
#include "core/layout/optionframes.h"

#include "core/layout/mainlayout.h"
#include "core/layout/twipsscale.h"

#include <algorithm>

using enum MainControl;

OptionFramePlaces placeOptionFrames(const MainLayout &layout, QSize screenFrame, QSize fontFrame,
                                    QSize dateFrame)
{
    const int areaLeft = layout.rect[Image1].left();
    const int areaTop = layout.rect[bt_show].top();
    const int areaWidth =
        layout.rect[h_bar1].left() + layout.rect[h_bar1].width() - layout.rect[panel1].left();
    const int areaHeight =
        layout.rect[panel2].top() + layout.rect[panel2].height() - layout.rect[panel1].top();
    // mx centres the font frame across the area. my splits the spare height into four equal gaps,
    // above, between and below the frames: an area 5000 twips high with frames of 1000, 1200 and
    // 800 gives 500.
    const int mx = std::max(0, intPart((areaWidth - fontFrame.width()) / 2.0));
    const int my = std::max(
        0, intPart((areaHeight - screenFrame.height() - fontFrame.height() - dateFrame.height()) / 4.0));

    OptionFramePlaces places;
    // Against the right edge, yet never left of the area when the area is narrower than the frame.
    const int screenLeft = std::max(areaLeft, areaLeft + areaWidth - mx - screenFrame.width());
    places.screenFrame = QRect(QPoint(screenLeft, areaTop + my), screenFrame);
    places.fontFrame =
        QRect(QPoint(areaLeft + mx, places.screenFrame.top() + screenFrame.height() + my), fontFrame);
    places.dateFrame =
        QRect(QPoint(areaLeft + mx, places.fontFrame.top() + fontFrame.height() + my), dateFrame);
    return places;
}
