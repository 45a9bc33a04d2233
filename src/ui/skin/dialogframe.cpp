/*
 * Builds a frameless modal skinned dialog whose kind picks a row of look data: title, size in
 * twips, caption picture, pattern offset and the height at which it counts as unrolled. The
 * constructor draws the border, title row and buttons. OK and Cancel, whether from a button, the
 * emblem or a key, emit their signals only once the dialog is unrolled. An application-wide event
 * filter gives the dialog every key pressed in its window first, and done hands the focus back to
 * the opener's window.
 */
#include "ui/skin/dialogframe.h"

#include "core/layout/twipsscale.h"
#include "ui/skin/focusoutline.h"
#include "ui/skin/frameborder.h"
#include "ui/skin/frameoptions.h"
#include "ui/skin/picturebutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace {

struct DialogLook
{
    const char *windowText;
    QSize sizeTwips;
    SkinPicture caption;
    int patternLeft;       // pixels
    int unrolledHeight;    // twips
    bool emblemDoubleIsOk; // a double click on the emblem means OK rather than Cancel
};

const DialogLook &look(DialogKind kind)
{
    static const DialogLook looks[] = {
        {QT_TRANSLATE_NOOP("DialogFrame", "Quillbox - Lock"),
         {6690, 3270},
         SkinPicture::CaptionLock,
         137,
         3000,
         false},
        {QT_TRANSLATE_NOOP("DialogFrame", "Quillbox Properties"),
         {6825, 2985},
         SkinPicture::CaptionProperties,
         215,
         2600,
         true},
        {QT_TRANSLATE_NOOP("DialogFrame", "Quillbox Sound"),
         {7290, 3465},
         SkinPicture::CaptionSound,
         185,
         3300,
         false},
        {QT_TRANSLATE_NOOP("DialogFrame", "Quillbox Sound Dir"),
         {7575, 4050},
         SkinPicture::CaptionSoundDirectory,
         185,
         3600,
         false},
        {QT_TRANSLATE_NOOP("DialogFrame", "Quillbox Font"),
         {6615, 3240},
         SkinPicture::CaptionFont,
         96,
         3000,
         true},
        {QT_TRANSLATE_NOOP("DialogFrame", "Quillbox Find"),
         {4350, 2850},
         SkinPicture::CaptionSearch,
         137,
         1500,
         false},
    };
    // Rows follow DialogKind from value 1 upward, so kind 1 reads row 0. The lookup holds only for
    // kinds 1 to 6, and a new kind needs its row at the matching place.
    return looks[int(kind) - 1];
}

constexpr int TitleTop = 8;
constexpr int TitleHeight = 30;

} // namespace

// Shared by all dialog frames through m_frame, so every dialog sees the same held state.
bool DialogFrame::s_dialogButtonHeld = false;

DialogFrame::DialogFrame(DialogKind kind, const Skin &skin, const FrameOptions &options, QWidget *opener)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), m_kind(kind), m_skin(skin),
      m_frame(*this, options, s_dialogButtonHeld), m_opener(opener ? opener->window() : nullptr)
{
    // The native window is created early so it can be made transient for the opener's top-level
    // window. Without an opener or its handle, the dialog gets no transient parent.
    if (m_opener && m_opener->windowHandle()) {
        create();
        windowHandle()->setTransientParent(m_opener->windowHandle());
    }
    const DialogLook &dialogLook = look(kind);
    setModal(true);
    setWindowTitle(tr(dialogLook.windowText));
    const auto scale = TwipsScale::fromDpi(logicalDpiX(), logicalDpiY());
    resize(scale.toPixels(QRect(QPoint(), dialogLook.sizeTwips)).size());

    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    // The style marks the focused text box and check box in the highlight colour.
    black.setColor(QPalette::Highlight, SkinFocusColour);
    black.setColor(QPalette::HighlightedText, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    drawFrameBorder(*this, options.border);
    // Cleared so a hold left from an earlier dialog cannot freeze this dialog's faces.
    s_dialogButtonHeld = false;
    buildTitle(skin);
    buildButtons(skin);
    placeDialogButtons(72);
    m_frame.resetButtonFaces();
    // Key preview: the dialog sees every key before the control that has the focus.
    qApp->installEventFilter(this);
}

DialogFrame::~DialogFrame()
{
    // The filter was installed on the whole application, so it must be removed before the dialog
    // is gone.
    qApp->removeEventFilter(this);
}

void DialogFrame::buildTitle(const Skin &skin)
{
    auto *emblem = new PictureButton(this);
    emblem->setObjectName(QStringLiteral("title_0"));
    emblem->setPicture(skin.picture(SkinPicture::TitleEmblem));
    emblem->setGeometry(QRect(QPoint(8, TitleTop), Skin::pictureSize(SkinPicture::TitleEmblem)));
    m_frame.addDragHandle(emblem);
    // Kinds whose look says so treat the double click as OK, the rest as Cancel; both still wait
    // for the unrolled check.
    connect(emblem, &PictureButton::doubleClicked, this, [this] {
        if (look(m_kind).emblemDoubleIsOk)
            requestOk();
        else
            requestCancel();
    });

    m_caption = new PictureButton(this);
    m_caption->setObjectName(QStringLiteral("title_1"));
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCaptionPicture(look(m_kind).caption);

    auto *pattern = new PictureButton(this);
    pattern->setObjectName(QStringLiteral("title_2"));
    pattern->setAttribute(Qt::WA_TransparentForMouseEvents);
    pattern->setPicture(skin.picture(SkinPicture::TitleBar));
    const int left = look(m_kind).patternLeft;
    // The pattern spans from the kind's left offset to 8 pixels short of the right edge: with
    // offset 137 in a 400-pixel-wide dialog it is 255 pixels wide.
    pattern->setGeometry(left, TitleTop, width() - left - 8, TitleHeight);
}

void DialogFrame::setCaptionPicture(SkinPicture caption)
{
    m_caption->setPicture(m_skin.picture(caption));
    m_caption->setGeometry(QRect(QPoint(45, TitleTop), Skin::pictureSize(caption)));
}

void DialogFrame::buildButtons(const Skin &skin)
{
    m_ok = new PictureButton(this);
    m_ok->setObjectName(QStringLiteral("bt_img_0"));
    m_ok->setFaces(skin, SkinButton::Ok);
    m_ok->setAccessibleName(tr("OK"));
    m_ok->setAccessibleDescription(tr("Confirms the dialog"));
    m_frame.addButton(SkinButton::Ok, m_ok);
    connect(m_ok, &PictureButton::clicked, this, &DialogFrame::requestOk);
    // Note dialogs get only OK; placeDialogButtons places Cancel only when it exists.
    if (m_kind == DialogKind::Note)
        return;
    m_cancel = new PictureButton(this);
    m_cancel->setObjectName(QStringLiteral("bt_img_1"));
    m_cancel->setFaces(skin, SkinButton::Cancel);
    m_cancel->setAccessibleName(tr("Cancel"));
    m_cancel->setAccessibleDescription(tr("Closes the dialog without a change"));
    m_frame.addButton(SkinButton::Cancel, m_cancel);
    connect(m_cancel, &PictureButton::clicked, this, &DialogFrame::requestCancel);
}

void DialogFrame::placeDialogButtons(int okTop)
{
    const QSize size = Skin::buttonSize(SkinButton::Ok);
    m_ok->setGeometry(QRect(QPoint(width() - 128, okTop), size));
    if (m_cancel)
        m_cancel->setGeometry(QRect(QPoint(width() - 128, okTop + 40), size));
}

bool DialogFrame::isUnrolled() const
{
    const auto scale = TwipsScale::fromDpi(logicalDpiX(), logicalDpiY());
    // The height, turned back into twips, must reach the kind's unrolled height, for example 1500
    // twips for the Find dialog's look. A shorter dialog makes requestOk and requestCancel do
    // nothing.
    return scale.toTwipsY(height()) >= look(m_kind).unrolledHeight;
}

void DialogFrame::requestOk()
{
    if (isUnrolled())
        Q_EMIT okRequested();
}

void DialogFrame::requestCancel()
{
    if (isUnrolled())
        Q_EMIT cancelRequested();
}

void DialogFrame::done(int result)
{
    QDialog::done(result);
    // Only a given opener is re-enabled and activated, after QDialog::done has ended this dialog.
    if (m_opener) {
        m_opener->setEnabled(true);
        m_opener->activateWindow();
    }
}

bool DialogFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in a widget of this dialog's window count. A key handled here is swallowed
    // before the focused control sees it, and keys of other windows pass on.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this && handleKey(*static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool DialogFrame::handleKey(const QKeyEvent &key)
{
    const bool alt = key.modifiers().testFlag(Qt::AltModifier);
    const int k = key.key();
    if (m_kind == DialogKind::Note) {
        // A note dialog has only OK, so every closing key, Escape included, means OK, and K needs
        // no Alt.
        const bool ok = (alt && k == Qt::Key_F4) || k == Qt::Key_K || k == Qt::Key_Escape ||
                        k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F9 || k == Qt::Key_F12;
        if (ok)
            requestOk();
        return ok;
    }
    // Alt+F4, Alt+C, Escape and F12 cancel, and Alt+K and F9 confirm. These keys are swallowed
    // even when the dialog is not unrolled and nothing is emitted.
    if ((alt && (k == Qt::Key_F4 || k == Qt::Key_C)) || k == Qt::Key_Escape || k == Qt::Key_F12) {
        requestCancel();
        return true;
    }
    if ((alt && k == Qt::Key_K) || k == Qt::Key_F9) {
        requestOk();
        return true;
    }
    return false;
}
