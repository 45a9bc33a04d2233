/*
 * Creates the options panel's check boxes, buttons, date radio buttons and description box inside
 * the three option frames the form already owns. Each control is placed in twips through the
 * form's scale and named after its field. When every control is built, each frame gets a grey
 * caption colour and each of its descendants is hooked to the form's button reset on mouse move.
 * The frames are then laid out again and the texts fitted, in that order, so all of these steps
 * see the finished controls.
 */
#include "ui/forms/optioncontrols.h"

#include "core/datestrip/datemodetexts.h"
#include "ui/forms/form1.h"
#include "ui/skin/textfit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A check box's caption before translation and its top-left corner in twips.
struct BoxPlace
{
    const char *caption;
    QPoint twips;
};

// In the order of the boxes' indexes.
constexpr BoxPlace BoxPlaces[OptionBoxCount] = {
    {QT_TRANSLATE_NOOP("OptionControls", "Animation Effect"), {120, 240}},
    {QT_TRANSLATE_NOOP("OptionControls", "Hide-Notes Animation"), {120, 480}},
    {QT_TRANSLATE_NOOP("OptionControls", "Hide Notes when Started"), {120, 720}},
    {QT_TRANSLATE_NOOP("OptionControls", "Minimize to Tray"), {120, 960}},
    {QT_TRANSLATE_NOOP("OptionControls", "Minimized when Started"), {120, 1200}},
    {QT_TRANSLATE_NOOP("OptionControls", "Sound Effect"), {2760, 240}},
    {QT_TRANSLATE_NOOP("OptionControls", "Full Screen Mode"), {2760, 720}},
    {QT_TRANSLATE_NOOP("OptionControls", "Drag on Background"), {2760, 960}},
    {QT_TRANSLATE_NOOP("OptionControls", "Recall Last Location"), {2760, 1200}},
};
constexpr int BoxHeight = 240;
constexpr int LeftBoxWidth = 2520;
constexpr int RightBoxWidth = 1935;

// The ampersand in each caption marks the button's keyboard shortcut letter.
const char *const FontCaptions[] = {QT_TRANSLATE_NOOP("OptionControls", "Note &List"),
                                    QT_TRANSLATE_NOOP("OptionControls", "Note Co&ntent"),
                                    QT_TRANSLATE_NOOP("OptionControls", "&Printing")};
constexpr int FontButtonTop = 240;
constexpr int FontButtonWidth = 1080;
constexpr int FontButtonHeight = 300;
constexpr int FontButtonPitch = 1170;

constexpr int DateChoiceLeft = 120;
constexpr int DateChoiceTop = 240;
constexpr int DateChoicePitch = 210;
constexpr QSize DateChoiceSize(1575, 210);
constexpr QRect DescriptionFrame(1800, 200, 2895, 1495);
constexpr QRect DescriptionLabel(120, 240, 2655, 1175);

// Names the control, sets its geometry from twips and returns it with its own type, so the caller
// can store it directly.
template <typename Control>
Control *placed(Control *control, const QString &name, const QRect &twips, const Form1 &form)
{
    control->setObjectName(name);
    control->setGeometry(form.twipsScale().toPixels(twips));
    return control;
}

// For example, indexed("op_check", 3) gives "op_check_3".
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

} // namespace

OptionControls buildOptionControls(Form1 &form)
{
    const Form1Controls &c = form.controls();
    OptionControls o;
    for (int i = 0; i < OptionBoxCount; ++i) {
        const BoxPlace &place = BoxPlaces[i];
        // Boxes in the left column (x 120) are 2520 twips wide; those in the right column (x 2760)
        // are 1935.
        const int width = place.twips.x() < 2760 ? LeftBoxWidth : RightBoxWidth;
        o.op_check[std::size_t(i)] = placed(
            new QCheckBox(QCoreApplication::translate("OptionControls", place.caption), c.op_screen_frame),
            indexed("op_check", i), QRect(place.twips, QSize(width, BoxHeight)), form);
    }
    // Placed at y 480 in the right column, in the row between Sound Effect (y 240) and Full Screen
    // Mode (y 720), which has no box of its own.
    o.Command3 = placed(
        new QPushButton(QCoreApplication::translate("OptionControls", "C&hange Sounds"), c.op_screen_frame),
        QStringLiteral("Command3"), QRect(3040, 480, 1455, 240), form);
    // It stands under the box it belongs to and follows it with Tab, before the boxes below.
    QWidget::setTabOrder(o.op_check[std::size_t(OptionBox::Sound)], o.Command3);
    QWidget::setTabOrder(o.Command3, o.op_check[std::size_t(OptionBox::FullScreen)]);

    for (int i = 0; i < 3; ++i) {
        // The buttons step 1170 twips to the right: i 0, 1 and 2 start at x 120, 1290 and 2460.
        o.FontCommand[std::size_t(i)] = placed(
            new QPushButton(QCoreApplication::translate("OptionControls", FontCaptions[i]), c.op_font_frame),
            indexed("FontCommand", i),
            QRect(120 + i * FontButtonPitch, FontButtonTop, FontButtonWidth, FontButtonHeight), form);
    }
    // Takes the fourth place in the same row, at x 120 + 3 × 1170 = 3630.
    o.op_fontdefault = placed(
        new QPushButton(QCoreApplication::translate("OptionControls", "&reset all..."), c.op_font_frame),
        QStringLiteral("op_fontdefault"),
        QRect(120 + 3 * FontButtonPitch, FontButtonTop, FontButtonWidth, FontButtonHeight), form);

    for (int i = 0; i < OptionControls::DateChoiceCount; ++i) {
        // Each choice is 210 twips below the one before, so choice 3 starts at 240 + 3 × 210 =
        // 870; its caption comes from dateModeCaption for the same index.
        o.op_date[std::size_t(i)] =
            placed(new QRadioButton(dateModeCaption(i), c.op_date_frame), indexed("op_date", i),
                   QRect(QPoint(DateChoiceLeft, DateChoiceTop + i * DateChoicePitch), DateChoiceSize), form);
    }
    o.op_DFrame =
        placed(new QGroupBox(QCoreApplication::translate("OptionControls", "Description"), c.op_date_frame),
               QStringLiteral("op_DFrame"), DescriptionFrame, form);
    // The label's parent is the group box, so its twips are measured from that box's corner.
    o.DLabel = placed(new QLabel(o.op_DFrame), QStringLiteral("DLabel"), DescriptionLabel, form);
    o.DLabel->setWordWrap(true);
    o.DLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (QGroupBox *frame : {c.op_screen_frame, c.op_font_frame, c.op_date_frame}) {
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, QColor(192, 192, 192));
        frame->setPalette(palette);
        // findChildren searches recursively, so the description label inside op_DFrame is hooked
        // as well.
        for (QWidget *control : frame->findChildren<QWidget *>())
            form.resetButtonsOnMouseMove(control);
    }
    form.placeOptionFrames();
    fitTexts(&form);
    return o;
}
