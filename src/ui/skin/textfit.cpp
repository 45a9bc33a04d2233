/*
 * Makes labels, buttons and group box captions show their whole text. fitTexts walks every control
 * of a window. fitText records each control's first geometry and font as dynamic properties and
 * restores them on every call. If the text is still cut, it first widens (or, for wrapping labels,
 * lengthens) the control within the room its parent's edges and shown neighbours leave, then
 * shrinks the font in half-point steps. Because each call starts again from the recorded
 * placement, repeated calls do not pile up growth. showsWholeText measures the fit for each kind
 * of control with the widget's style and font metrics.
 */
#include "ui/skin/textfit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

// The font never goes below 6 points; text that still does not fit at that size stays cut.
constexpr double SmallestPointSize = 6;
constexpr double PointStep = 0.5;
// Pixels kept free between a grown control and its neighbour or its parent's edge.
constexpr int Gap = 4;

// The rectangle and font a control was placed with, kept at its first fitting.
const char *const PlacedGeometry = "placedGeometry";
// Property names for the control's first geometry and font, set once by fitText and used as its
// starting point on every later call.
const char *const PlacedFont = "placedFont";

// Lays the text out inside the contents rectangle minus the margin, using the label's alignment,
// wrapping and mnemonic flags, and requires the resulting box to lie inside.
bool labelFits(const QLabel &label)
{
    if (label.text().isEmpty())
        return true;
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int flags = int(label.alignment());
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    if (label.buddy())
        flags |= Qt::TextShowMnemonic;
    return room.contains(label.fontMetrics().boundingRect(room, flags, label.text()));
}

// The width is checked against the style's text area for the button's kind, and the height against
// the whole button.
bool buttonFits(const QAbstractButton &button)
{
    if (button.text().isEmpty())
        return true;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement textArea = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(&button))
        textArea = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(&button))
        textArea = QStyle::SE_RadioButtonContents;
    const QRect room = button.style()->subElementRect(textArea, &option, &button);
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    return text.width() <= room.width() && text.height() <= button.height();
}

// The caption must start inside the frame and end by the frame's right edge.
bool frameCaptionFits(const QGroupBox &frame)
{
    if (frame.title().isEmpty())
        return true;
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (frame.isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect caption =
        frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    const int textWidth = frame.fontMetrics().size(Qt::TextShowMnemonic, frame.title()).width();
    return caption.left() >= 0 && caption.left() + textWidth <= frame.width();
}

// Only a label that wraps may be made taller; every other control keeps its placed height.
bool growsDownward(const QWidget &control)
{
    const auto *label = qobject_cast<const QLabel *>(&control);
    return label && label->wordWrap();
}

// Ranges are inclusive, as QRect's right() and bottom() are: (0, 10) and (10, 20) count as
// overlapping.
bool overlaps(int firstStart, int firstEnd, int secondStart, int secondEnd)
{
    return firstStart <= secondEnd && secondStart <= firstEnd;
}

// The rectangle the control may take in its parent: up to its shown neighbours beside it (and below
// it, for a text that wraps) and the parent's edges. A neighbour that was placed overlapping the
// control limits it too: a caption never runs into its value.
QRect roomOf(const QWidget &control, const QRect &placed)
{
    const QWidget *parent = control.parentWidget();
    // The parent's edges less Gap on the left, right and bottom; the top is set to the placed top,
    // so a control never moves up.
    QRect room = parent->rect().adjusted(Gap, 0, -Gap, -Gap);
    room.setTop(placed.top());
    if (!growsDownward(control))
        room.setBottom(placed.bottom());
    const QPoint centre = placed.center();
    for (const QWidget *neighbour : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect other = neighbour->geometry();
        // A neighbour that contains the control's centre, such as a frame around it, does not
        // limit it.
        if (neighbour == &control || neighbour->isHidden() || neighbour->isWindow() || other.contains(centre))
            continue;
        // A neighbour sharing rows limits the right side if its centre lies to the right, and the
        // left side otherwise.
        if (overlaps(other.top(), other.bottom(), placed.top(), placed.bottom())) {
            if (other.center().x() > centre.x())
                room.setRight(std::min(room.right(), other.left() - Gap));
            else
                room.setLeft(std::max(room.left(), other.right() + Gap));
        } else if (overlaps(other.left(), other.right(), placed.left(), placed.right()) &&
                   other.top() > placed.top()) {
            // A neighbour below and sharing columns limits the bottom, which matters only for a
            // wrapping label.
            room.setBottom(std::min(room.bottom(), other.top() - Gap));
        }
    }
    return room;
}

bool alignedRight(const QWidget &control)
{
    const auto *label = qobject_cast<const QLabel *>(&control);
    return label && label->alignment().testFlag(Qt::AlignRight);
}

// Takes the placed rectangle within the room, then widens it away from the text's alignment and,
// for a text that wraps, lengthens it, one pixel at a time, until the text fits or the room ends.
void growWithinRoom(QWidget &control, const QRect &placed)
{
    const QRect room = roomOf(control, placed);
    QRect rect = placed;
    // The placed rectangle is first clipped to the room, so a control placed across a neighbour is
    // narrowed before it grows.
    rect.setLeft(std::max(rect.left(), room.left()));
    rect.setRight(std::min(rect.right(), room.right()));
    control.setGeometry(rect);
    // Right-aligned labels grow leftwards, so their right edge stays where it was placed.
    const bool towardsLeft = alignedRight(control);
    // Each step moves one edge by one pixel and measures again; widening is tried before
    // lengthening.
    while (!showsWholeText(&control)) {
        if (towardsLeft && rect.left() > room.left())
            rect.setLeft(rect.left() - 1);
        else if (!towardsLeft && rect.right() < room.right())
            rect.setRight(rect.right() + 1);
        else if (growsDownward(control) && rect.bottom() < room.bottom())
            rect.setBottom(rect.bottom() + 1);
        else
            return;
        control.setGeometry(rect);
    }
}

void shrinkFontToFit(QWidget &control, const QFont &placedFont)
{
    QFont font = placedFont;
    // A font sized in pixels reports a point size of -1, and then the font is left as it is.
    if (font.pointSizeF() <= 0)
        return;
    // A 9-point font tries 8.5, 8, … down to 6, stopping at the first size that fits: at most 7
    // steps.
    for (double size = font.pointSizeF() - PointStep; size >= SmallestPointSize && !showsWholeText(&control);
         size -= PointStep) {
        font.setPointSizeF(size);
        control.setFont(font);
    }
}

bool hasText(const QWidget &control)
{
    return qobject_cast<const QLabel *>(&control) || qobject_cast<const QAbstractButton *>(&control) ||
           qobject_cast<const QGroupBox *>(&control);
}

void fitText(QWidget &control)
{
    // Only the first call records the placement, so later calls always fit from the original
    // layout.
    if (!control.property(PlacedGeometry).isValid()) {
        control.setProperty(PlacedGeometry, control.geometry());
        control.setProperty(PlacedFont, control.font());
    }
    const QRect placed = control.property(PlacedGeometry).toRect();
    const QFont placedFont = control.property(PlacedFont).value<QFont>();
    // Restoring first discards the growth and font of any earlier fitting before measuring.
    control.setFont(placedFont);
    control.setGeometry(placed);
    if (showsWholeText(&control))
        return;
    growWithinRoom(control, placed);
    // Runs after growing, so the font shrinks only once the room is used up, and it keeps the
    // grown geometry.
    shrinkFontToFit(control, placedFont);
}

} // namespace

bool showsWholeText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelFits(*label);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return buttonFits(*button);
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frameCaptionFits(*frame);
    // Controls of any other kind count as showing their whole text.
    return true;
}

void fitTexts(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Skips controls that belong to another top-level window, such as a dialog parented to
        // this one.
        if (hasText(*control) && control->window() == window->window())
            fitText(*control);
    }
}
