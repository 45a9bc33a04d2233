/*
 * Builds the note properties dialog's eleven labels from a table of twips rectangles, then fills
 * the value labels from a NoteFacts. The constructor creates every label in buildLabels before it
 * places the frame's buttons at the heading label's top, so the labels must exist first. showFacts
 * can be called again at any time and ends by fitting all the texts. Each table row's k is both
 * the label's slot in m_labels and the suffix of its object name.
 */
#include "ui/forms/noteform.h"

#include "core/layout/twipsscale.h"
#include "core/workflow/notepropertiestexts.h"
#include "ui/skin/textfit.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {

// One label's slot, its rectangle in twips and, for a caption, its text before translation.
struct LabelPlace
{
    int k;
    QRect twips;
    const char *caption; // a caption's fixed text; nullptr for a value
};

// Each k from 0 to 10 appears exactly once, so every slot of m_labels gets a label; captions stand
// at x 600 and their values at x 1680 on the same rows.
constexpr LabelPlace Places[] = {
    {0, {600, 840, 4095, 495}, nullptr},
    {7, {600, 1440, 1095, 255}, QT_TRANSLATE_NOOP("NoteForm", "Subject:")},
    {1, {600, 1740, 855, 255}, QT_TRANSLATE_NOOP("NoteForm", "Created:")},
    {2, {600, 2040, 855, 255}, QT_TRANSLATE_NOOP("NoteForm", "Modified:")},
    {9, {600, 2340, 1095, 255}, QT_TRANSLATE_NOOP("NoteForm", "Location:")},
    {3, {600, 2640, 1095, 255}, QT_TRANSLATE_NOOP("NoteForm", "Protection:")},
    {8, {1680, 1440, 5055, 255}, nullptr},
    {4, {1680, 1740, 5055, 255}, nullptr},
    {5, {1680, 2040, 5055, 255}, nullptr},
    {10, {1680, 2340, 5055, 255}, nullptr},
    {6, {1680, 2640, 5055, 255}, nullptr},
};

} // namespace

NoteForm::NoteForm(const Skin &skin, const FrameOptions &options, QWidget *opener)
    : DialogFrame(DialogKind::Note, skin, options, opener)
{
    setObjectName(QStringLiteral("noteForm"));
    buildLabels();
    placeDialogButtons(m_labels[0]->y());
}

NoteForm::~NoteForm() = default;

void NoteForm::buildLabels()
{
    // The scale comes from this widget's logical DPI, so the table's twips map to pixels on the
    // screen the dialog is on.
    const auto scale = TwipsScale::fromDpi(logicalDpiX(), logicalDpiY());
    QFont captionFont = font();
    captionFont.setBold(true);
    for (const LabelPlace &place : Places) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(place.k));
        label->setGeometry(scale.toPixels(place.twips));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        QPalette colours = label->palette();
        // Captions are cyan and bold; values are white and wrap onto further lines.
        colours.setColor(QPalette::WindowText, place.caption ? Qt::cyan : Qt::white);
        label->setPalette(colours);
        if (place.caption) {
            label->setFont(captionFont);
            label->setText(tr(place.caption));
        } else {
            label->setWordWrap(true);
        }
        resetButtonsOnMouseMove(label);
        // For example, the row with k 8 becomes "Label1_8" and is stored in slot 8.
        m_labels[size_t(place.k)] = label;
    }
}

void NoteForm::showFacts(const NoteFacts &facts)
{
    // Label 8 holds a value, so the width function measures in the plain value font rather than
    // the bold caption font; the subject and the location are both shortened to their labels'
    // pixel widths with it.
    const QFontMetricsF metrics(m_labels[8]->font());
    const LabelTextWidth width = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };
    m_labels[0]->setText(propertiesHeading(facts.noteCount));
    m_labels[8]->setText(shortenedSubject(facts.subject, m_labels[8]->width(), width));
    m_labels[4]->setText(facts.createdTime);
    m_labels[5]->setText(facts.modifiedTime);
    m_labels[10]->setText(shortenedLocation(facts.location, m_labels[10]->width(), width));
    m_labels[6]->setText(protectionSentence(facts.isProtected));
    // Runs after every text is set, so it fits the final strings.
    fitTexts(this);
}
