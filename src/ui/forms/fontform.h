#pragma once

#include "core/fonts/pendingfonts.h"
#include "ui/skin/dialogframe.h"

class OpenListCombo;
class QGroupBox;
class QLabel;

// The font dialog's window: the caption Label1_0 naming the target, the face list Combo1_0 (sorted)
// and the size list Combo1_1, each an edit line over an always-open list, and the sample Label2 in
// the frame Frame1. Clicking an entry of a list shows it in the sample; typing does not. Filling the
// lists and what OK does are the controller's business.
class FontForm final : public DialogFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FontForm)

public:
    FontForm(const Skin &skin, const FrameOptions &options, QWidget *opener);
    ~FontForm() override;

    // The target's caption, the sample hidden, both lists and their edit lines empty.
    void prepare(FontTarget target);
    FontTarget target() const { return m_target; }

    OpenListCombo *faceCombo() const { return m_faces; }
    OpenListCombo *sizeCombo() const { return m_sizes; }
    QLabel *sample() const { return m_sample; }

    // The sample takes the face and size in the edit lines and shows.
    void showSample();
    // While the lists fill: the hourglass shows over the dialog.
    void setFilling(bool filling);

private:
    void buildControls();
    void setSampleFace(const QString &face);
    void setSampleSize(const QString &size);

    QLabel *m_caption = nullptr;
    OpenListCombo *m_faces = nullptr;
    OpenListCombo *m_sizes = nullptr;
    QGroupBox *m_frame = nullptr;
    QLabel *m_sample = nullptr;
    FontTarget m_target = FontTarget::NoteList;
};
