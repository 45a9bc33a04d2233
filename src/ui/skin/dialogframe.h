#pragma once

#include "ui/skin/framelesswindow.h"
#include "ui/skin/skin.h"

#include <QDialog>
#include <QPointer>

class PictureButton;
struct FrameOptions;

enum class DialogKind
{
    Lock = 1,
    Note = 2,
    Sound = 3,
    SoundDirectory = 4,
    Font = 5,
    Find = 6,
};

// The common frame of every dialog: a borderless, modal, black window with the border lines, the
// title of emblem, caption and pattern bar, the OK and Cancel picture buttons (bt_img_0, bt_img_1;
// the properties dialog has OK only) against the right edge, dragging by the background and the
// emblem, and the keys that mean OK and Cancel whichever control has the focus. OK and Cancel do
// nothing until the dialog has unrolled to its full height. Each dialog derives from it and
// connects okRequested() and cancelRequested() to its own handlers; those end with accept() or
// reject(), which give the input back to the window that opened the dialog. The dialog is a window
// of its own, standing over its opener but not its child, so that disabling the opener while the
// dialog is open does not disable the dialog with it.
class DialogFrame : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogFrame)

public:
    DialogFrame(DialogKind kind, const Skin &skin, const FrameOptions &options, QWidget *opener);
    ~DialogFrame() override;

    DialogKind kind() const { return m_kind; }
    // The height, in twips, below which the dialog is still unrolling and ignores OK and Cancel.
    bool isUnrolled() const;

    // Shared by every dialog: a mouse button is down on one of a dialog's OK or Cancel buttons.
    static bool dialogButtonHeld() { return s_dialogButtonHeld; }

    PictureButton *okButton() const { return m_ok; }
    PictureButton *cancelButton() const { return m_cancel; }
    // OK at the given top against the right edge, Cancel 40 pixels below it.
    void placeDialogButtons(int okTop);
    void setCaptionPicture(SkinPicture caption);
    // Mouse moves over this control reset the OK and Cancel faces; it no longer drags the window.
    void resetButtonsOnMouseMove(QWidget *control) { m_frame.resetOnMouseMove(control); }
    // The window that is disabled while this dialog is open and gets the input back afterwards.
    QWidget *opener() const { return m_opener; }

    void requestOk();
    void requestCancel();
    void done(int result) override;

Q_SIGNALS:
    void okRequested();
    void cancelRequested();
    // The dialog has grown to its full height after opening (the font dialog fills its lists then).
    void unrolled();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool handleKey(const QKeyEvent &key);
    void buildTitle(const Skin &skin);
    void buildButtons(const Skin &skin);

    static bool s_dialogButtonHeld;

    DialogKind m_kind;
    const Skin &m_skin;
    FramelessWindow m_frame;
    PictureButton *m_ok = nullptr;
    PictureButton *m_cancel = nullptr;
    PictureButton *m_caption = nullptr;
    QPointer<QWidget> m_opener;
};
