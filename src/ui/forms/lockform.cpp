/*
 * Builds the protection dialog's controls at fixed twip positions, fills them from a
 * ProtectionFormLook and turns Enter into moves between boxes or OK. The constructor builds every
 * control once, then places the frame's buttons against the first box's top. prepare() is called
 * for each form shown: it clears and reconfigures all three boxes, shows only as many as the look
 * has captions, and selects box 0. The EnterKeys filter sends Return and Enter from the boxes and
 * check boxes to enterPressed(), which names the focused control for protectionKeyAction() and
 * acts on its answer.
 */
#include "ui/forms/lockform.h"

#include "core/layout/twipsscale.h"
#include "core/workflow/protectionform.h"
#include "ui/skin/textfit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// Row k's top is BoxTopTwips + k * BoxRowTwips, so the caption and box of row 2 sit at 2520 twips.
constexpr int BoxTopTwips = 1800;
constexpr int BoxRowTwips = 360;

// Works on a copy of the given palette: background and base become black, and both text roles take
// the given colour.
QPalette whiteOnBlack(QPalette palette, const QColor &text)
{
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, text);
    return palette;
}

} // namespace

// Enter on the boxes and check boxes; every other dialog key is the frame's.
class LockForm::EnterKeys final : public QObject
{
public:
    explicit EnterKeys(LockForm &form) : QObject(&form), m_form(form) {}

private:
    // Returning true stops the Enter press from reaching the watched control; every other event
    // goes on untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_form.enterPressed(static_cast<QWidget *>(watched));
        return true;
    }

    LockForm &m_form;
};

LockForm::LockForm(const Skin &skin, const FrameOptions &options, QWidget *opener)
    : DialogFrame(DialogKind::Lock, skin, options, opener)
{
    setObjectName(QStringLiteral("LockForm"));
    buildControls();
    placeDialogButtons(m_boxes[0]->y());
}

LockForm::~LockForm() = default;

void LockForm::buildControls()
{
    // Every rectangle below is in twips and is turned into pixels with the screen's logical DPI.
    const auto scale = TwipsScale::fromDpi(logicalDpiX(), logicalDpiY());
    const auto place = [&](QWidget *control, int left, int top, int width, int height) {
        control->setGeometry(scale.toPixels(QRect(left, top, width, height)));
    };
    // One filter, owned by the form, serves every box and both check boxes.
    m_enterKeys = new EnterKeys(*this);

    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setWordWrap(true);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label2->setPalette(whiteOnBlack(palette(), Qt::white));
    place(m_label2, 720, 840, 5655, 855);

    QFont captionFont = font();
    captionFont.setBold(true);
    for (int k = 0; k < BoxCount; ++k) {
        const int top = BoxTopTwips + k * BoxRowTwips;
        QLabel *caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("Label1_%1").arg(k));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setFont(captionFont);
        caption->setPalette(whiteOnBlack(palette(), Qt::cyan));
        place(caption, 600, top, 1815, 255);
        m_captions[size_t(k)] = caption;

        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(k));
        place(box, 2640, top, 1455, 285);
        box->installEventFilter(m_enterKeys);
        // The caption names the box for screen readers.
        caption->setBuddy(box);
        m_boxes[size_t(k)] = box;
    }

    m_check2 = new QCheckBox(this);
    m_check2->setObjectName(QStringLiteral("Check2"));
    place(m_check2, 480, 2520, 3135, 255);
    m_check1 = new QCheckBox(this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    place(m_check1, 480, 2880, 5175, 255);
    for (QCheckBox *check : {m_check2, m_check1}) {
        // They reach to the right edge: the desktop's faces are wider than the ones the captions
        // were measured for, and a clipped caption hides what the box means.
        check->resize(width() - check->x() - 8, check->height());
        // White captions; the square keeps its light ground, so that an unticked box shows on black.
        QPalette colours = check->palette();
        colours.setColor(QPalette::Window, Qt::black);
        colours.setColor(QPalette::WindowText, Qt::white);
        check->setPalette(colours);
        check->installEventFilter(m_enterKeys);
    }
}

void LockForm::prepare(const ProtectionFormLook &look)
{
    setWindowTitle(look.windowTitle);
    setAccessibleName(look.accessibleName);
    setCaptionPicture(look.searchTitle ? SkinPicture::CaptionSearch : SkinPicture::CaptionLock);
    m_label2->setText(look.explanation);
    // The shown count is the caption count capped at BoxCount: with two captions, boxes 0 and 1
    // show, and box 2 is hidden with an empty caption.
    m_shownBoxes = int(qMin(look.boxCaptions.size(), qsizetype(BoxCount)));
    for (int k = 0; k < BoxCount; ++k) {
        QLineEdit *box = m_boxes[size_t(k)];
        const bool shown = k < m_shownBoxes;
        // Every box, hidden or not, is cleared and takes the look's echo mode and length limit, so
        // nothing from the previous form remains.
        box->clear();
        box->setEchoMode(look.passwordCharacters ? QLineEdit::Password : QLineEdit::Normal);
        box->setMaxLength(look.maxLength);
        box->setVisible(shown);
        m_captions[size_t(k)]->setText(shown ? look.boxCaptions[k] : QString());
        m_captions[size_t(k)]->setVisible(shown);
    }
    // Only box 0 gets starting text, and it is set after the clear above.
    m_boxes[0]->setText(look.initialText);
    m_check2->setText(look.check2Caption);
    m_check2->setChecked(look.check2Checked);
    m_check2->setVisible(look.check2Visible);
    m_check1->setText(look.check1Caption);
    m_check1->setChecked(look.check1Checked);
    fitTexts(this);
    // The selection lets the first keystroke replace the starting text.
    selectBox(0);
}

QString LockForm::boxText(int k) const
{
    return m_boxes[size_t(k)]->text();
}

bool LockForm::check1Checked() const
{
    return m_check1->isChecked();
}

bool LockForm::check2Checked() const
{
    return m_check2->isChecked();
}

void LockForm::setHandling(bool handling)
{
    m_handling = handling;
    if (handling)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    // Only the boxes become read-only; the check boxes stay usable.
    for (QLineEdit *box : m_boxes)
        box->setReadOnly(handling);
}

void LockForm::selectBox(int k)
{
    QLineEdit *box = m_boxes[size_t(k)];
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void LockForm::enterPressed(QWidget *control)
{
    const auto found = std::find(m_boxes.cbegin(), m_boxes.cend(), control);
    // -1 marks a control that is not one of the boxes, such as a check box.
    const int boxIndex = found == m_boxes.cend() ? -1 : int(found - m_boxes.cbegin());
    ProtectionFocus focus = ProtectionFocus::Other;
    if (boxIndex >= 0)
        focus = ProtectionFocus(int(ProtectionFocus::Box0) + boxIndex);
    else if (control == m_check1)
        focus = ProtectionFocus::Check1;
    else if (control == m_check2)
        focus = ProtectionFocus::Check2;

    // Enter is judged as an unmodified Return, and the shown-box count lets the rule tell the last
    // shown box from the others.
    switch (protectionKeyAction(Qt::Key_Return, Qt::NoModifier, focus, m_shownBoxes)) {
    case ProtectionKeyAction::NextBox:
        // The next box is the one right below the box that had the focus.
        m_boxes[size_t(boxIndex + 1)]->setFocus(Qt::TabFocusReason);
        break;
    case ProtectionKeyAction::Ok:
        requestOk();
        break;
    // Cancel and None leave the dialog as it is.
    case ProtectionKeyAction::Cancel:
    case ProtectionKeyAction::None:
        break;
    }
}
