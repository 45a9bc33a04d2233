/*
 * Builds the font window's controls at twip coordinates, converted to pixels for the form's
 * logical DPI, and keeps the sample label in step with clicks in the two lists. prepare() resets
 * the form for one target before it is shown. showSample() later copies the edit lines' texts into
 * the sample and shows it. Face and size are applied separately. A size that does not parse to a
 * positive number leaves the sample's size unchanged.
 */
#include "ui/forms/fontform.h"

#include "core/layout/twipsscale.h"
#include "core/settings/settingconversions.h"
#include "ui/forms/openlistcombo.h"
#include "ui/skin/textfit.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

namespace {

QString targetCaption(FontTarget target)
{
    switch (target) {
    case FontTarget::NoteList:
        return QCoreApplication::translate("FontForm", "Font for Note List:");
    case FontTarget::NoteContent:
        return QCoreApplication::translate("FontForm", "Font for Note Content:");
    case FontTarget::Printing:
        return QCoreApplication::translate("FontForm", "Font for Printing:");
    }
    // Reached only for a value outside the three targets.
    return QCoreApplication::translate("FontForm", "Font:");
}

QPalette coloured(QPalette palette, const QColor &text)
{
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

FontForm::FontForm(const Skin &skin, const FrameOptions &options, QWidget *opener)
    : DialogFrame(DialogKind::Font, skin, options, opener)
{
    setObjectName(QStringLiteral("FontForm"));
    buildControls();
    placeDialogButtons(72);
}

FontForm::~FontForm() = default;

void FontForm::buildControls()
{
    // One scale, taken from the form's own logical DPI, is used for every control placed below.
    const auto scale = TwipsScale::fromDpi(logicalDpiX(), logicalDpiY());
    const auto place = [&](QWidget *control, int left, int top, int width, int height) {
        control->setGeometry(scale.toPixels(QRect(left, top, width, height)));
    };
    QFont bold = font();
    bold.setBold(true);

    m_caption = new QLabel(tr("Font:"), this);
    m_caption->setObjectName(QStringLiteral("Label1_0"));
    auto *sizeCaption = new QLabel(tr("Size:"), this);
    sizeCaption->setObjectName(QStringLiteral("Label1_1"));
    for (QLabel *caption : {m_caption, sizeCaption}) {
        caption->setFont(bold);
        caption->setPalette(coloured(palette(), Qt::cyan));
    }
    place(m_caption, 360, 960, 2295, 255);
    place(sizeCaption, 2880, 960, 735, 255);

    m_faces = new OpenListCombo(true, this);
    m_faces->setObjectName(QStringLiteral("Combo1_0"));
    place(m_faces, 360, 1200, 2295, 1935);
    m_sizes = new OpenListCombo(false, this);
    m_sizes->setObjectName(QStringLiteral("Combo1_1"));
    place(m_sizes, 2880, 1200, 735, 1935);
    m_faces->setAccessibleNames(tr("Font"), tr("Fonts"));
    m_sizes->setAccessibleNames(tr("Size"), tr("Sizes"));
    // Only clicks on entries reach the sample; typed text reaches it only through showSample.
    connect(m_faces, &OpenListCombo::entryClicked, this, &FontForm::setSampleFace);
    connect(m_sizes, &OpenListCombo::entryClicked, this, &FontForm::setSampleSize);

    m_frame = new QGroupBox(tr("Sample"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFont(bold);
    m_frame->setPalette(coloured(palette(), Qt::cyan));
    place(m_frame, 3960, 2280, 2535, 855);
    // The sample is a child of the group box, so its rectangle is relative to the frame, not the
    // form.
    m_sample = new QLabel(QStringLiteral("AaBbCc 123"), m_frame);
    m_sample->setObjectName(QStringLiteral("Label2"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setPalette(coloured(palette(), Qt::white));
    place(m_sample, 120, 200, 2295, 615);
}

void FontForm::prepare(FontTarget target)
{
    m_target = target;
    // The sample stays hidden until the lists are filled and showSample is called.
    m_sample->hide();
    m_faces->clear();
    m_sizes->clear();
    m_caption->setText(targetCaption(target));
    // The caption text changes with the target, so the texts are fitted again after it is set.
    fitTexts(this);
}

void FontForm::showSample()
{
    setSampleFace(m_faces->text());
    setSampleSize(m_sizes->text());
    m_sample->show();
}

void FontForm::setSampleFace(const QString &face)
{
    QFont sampleFont = m_sample->font();
    // The sample inherits the group box's bold font, so bold is switched off each time the face is
    // set.
    sampleFont.setFamily(face.trimmed());
    sampleFont.setBold(false);
    m_sample->setFont(sampleFont);
}

void FontForm::setSampleSize(const QString &size)
{
    // For example, "12" sets 12 points, while "abc", "0" or an empty text returns early.
    const std::optional<double> points = settingNumber(size.trimmed());
    if (!points || *points <= 0)
        return;
    QFont sampleFont = m_sample->font();
    sampleFont.setPointSizeF(*points);
    m_sample->setFont(sampleFont);
}

void FontForm::setFilling(bool filling)
{
    // The cursor set on the dialog shows over its children unless one sets its own.
    if (filling)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}
