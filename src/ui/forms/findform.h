#pragma once

#include "ui/skin/dialogframe.h"

class QLabel;
class QLineEdit;

// The find box: a small dialog with the edit line for the words (`txt_find`), a line that tells what
// was found (`lbl_found`) and the frame's OK and Cancel, side by side under them. Every change of the
// words is reported at once; F3 and Shift+F3 ask for the next and the previous match, Enter means OK,
// and the frame's keys (Esc, F9, F12 ...) mean OK and Cancel as in every dialog.
class FindForm final : public DialogFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindForm)

public:
    FindForm(const Skin &skin, const FrameOptions &options, QWidget *opener);
    ~FindForm() override;

    QLineEdit *box() const { return m_box; }
    void setFoundText(const QString &text);

Q_SIGNALS:
    void wordsEdited(const QString &typed);
    void nextMatchRequested();
    void previousMatchRequested();

private:
    class StepKeys;

    void buildControls();

    QLabel *m_caption = nullptr;
    QLineEdit *m_box = nullptr;
    QLabel *m_found = nullptr;
};
