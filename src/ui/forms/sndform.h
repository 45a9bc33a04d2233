#pragma once

#include "ui/skin/dialogframe.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// The sound dialog's window: the event list List1, the file of the selected event in Text1, the
// play and stop buttons Command2_0 and Command2_1, Command3 that opens the file browser and
// Command4 for auto assign. What the controls do is the controller's business; Text1 selects its
// whole text when it gets the focus.
class SndForm final : public DialogFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SndForm)

public:
    SndForm(const Skin &skin, const FrameOptions &options, QWidget *opener);
    ~SndForm() override;

    QListWidget *eventList() const { return m_events; }
    QLineEdit *fileEdit() const { return m_file; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *browseButton() const { return m_browse; }
    QPushButton *autoAssignButton() const { return m_autoAssign; }

    // Shows the file with the caret at its end.
    void showFile(const QString &path);

private:
    void buildControls();

    QListWidget *m_events = nullptr;
    QLineEdit *m_file = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_autoAssign = nullptr;
};
