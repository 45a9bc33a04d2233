/*
 * Builds the find dialog's controls from top to bottom inside its DialogFrame: caption, edit line,
 * found line, then Cancel and OK. Each control is placed a gap below the bottom of the one above
 * it. The dialog's height is then set to end a margin under the buttons. A StepKeys filter on the
 * edit line turns F3, Shift+F3 and Enter into the form's signals and requestOk, and user edits are
 * forwarded at once as wordsEdited.
 */
#include "ui/forms/findform.h"

#include "ui/skin/frameborder.h"
#include "ui/skin/frameoptions.h"
#include "ui/skin/picturebutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int Margin = 12;
constexpr int CaptionTop = 46;
constexpr int Gap = 6;
// The found line has room for this many lines of text, so that no wording is cut off.
constexpr int FoundLines = 3;
constexpr int LongestWords = 250;

QPalette textOnBlack(QPalette palette, const QColor &text)
{
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

// F3, Shift+F3 and Enter in the edit line; every other key of the dialog is the frame's or the box's.
class FindForm::StepKeys final : public QObject
{
public:
    explicit StepKeys(FindForm &form) : QObject(&form), m_form(form) {}

private:
    // Only key presses are looked at; every other event goes on to the base filter unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_F3:
            if (key->modifiers().testFlag(Qt::ShiftModifier))
                Q_EMIT m_form.previousMatchRequested();
            else
                Q_EMIT m_form.nextMatchRequested();
            // Returning true consumes the key, so the edit line never sees F3, Enter or Return;
            // any other key returns false and reaches the line as usual.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_form.requestOk();
            return true;
        default:
            return false;
        }
    }

    FindForm &m_form;
};

FindForm::FindForm(const Skin &skin, const FrameOptions &options, QWidget *opener)
    : DialogFrame(DialogKind::Find, skin, options, opener)
{
    setObjectName(QStringLiteral("FindForm"));
    buildControls();
    // The border follows the height the controls need.
    drawFrameBorder(*this, options.border);
}

FindForm::~FindForm() = default;

void FindForm::buildControls()
{
    // The width comes from the frame before any control exists; the inner width leaves Margin on
    // both sides.
    const int inner = width() - 2 * Margin;

    m_caption = new QLabel(tr("Find in every note:"), this);
    m_caption->setObjectName(QStringLiteral("lbl_find"));
    QFont captionFont = font();
    captionFont.setBold(true);
    m_caption->setFont(captionFont);
    m_caption->setPalette(textOnBlack(palette(), Qt::cyan));
    m_caption->setWordWrap(true);
    // heightForWidth gives the wrapped height, so a longer translation gets as many lines as it
    // needs.
    const int captionHeight = m_caption->heightForWidth(inner);
    m_caption->setGeometry(Margin, CaptionTop, inner, captionHeight);

    m_box = new QLineEdit(this);
    m_box->setObjectName(QStringLiteral("txt_find"));
    m_box->setMaxLength(LongestWords);
    // bottom() is the last pixel row, so adding Gap leaves Gap - 1 blank rows: a caption at 46
    // with height 20 ends at 65, and the line starts at 71.
    m_box->setGeometry(Margin, m_caption->geometry().bottom() + Gap, inner, m_box->sizeHint().height());
    // The filter is parented to the form and is deleted with it.
    m_box->installEventFilter(new StepKeys(*this));
    m_caption->setBuddy(m_box);
    // textEdited fires only on user changes, so setting the text from code does not report new
    // words.
    connect(m_box, &QLineEdit::textEdited, this, &FindForm::wordsEdited);

    m_found = new QLabel(this);
    m_found->setObjectName(QStringLiteral("lbl_found"));
    m_found->setPalette(textOnBlack(palette(), Qt::white));
    m_found->setWordWrap(true);
    m_found->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_found->setGeometry(Margin, m_box->geometry().bottom() + Gap, inner,
                         FoundLines * m_found->fontMetrics().lineSpacing());

    const QSize button = okButton()->size();
    const int buttonTop = m_found->geometry().bottom() + Gap;
    // Cancel sits against the right margin and OK one gap to its left, both on the same top.
    cancelButton()->move(width() - Margin - button.width(), buttonTop);
    okButton()->move(cancelButton()->x() - Gap - button.width(), buttonTop);
    // The new height depends on all the controls above, which is why the border is drawn only
    // after buildControls.
    resize(width(), buttonTop + button.height() + Margin);
}

void FindForm::setFoundText(const QString &text)
{
    m_found->setText(text);
}
