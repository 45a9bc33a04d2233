#pragma once

#include "ui/skin/dialogframe.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
struct ProtectionFormLook;

// The protection dialog's window: the explanation Label2, three entry boxes Text1(0..2) with their
// captions Label1(0..2), the two check boxes and the frame's OK and Cancel. It shows one form at a
// time (lock, unlock, password change or search) as prepare() describes it; what OK does is the
// controller's business. Enter in a box moves on to the next shown box, or means OK in the last
// one; Enter on a check box means OK.
class LockForm final : public DialogFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LockForm)

public:
    static constexpr int BoxCount = 3;

    LockForm(const Skin &skin, const FrameOptions &options, QWidget *opener);
    ~LockForm() override;

    void prepare(const ProtectionFormLook &look);

    QLineEdit *box(int k) const { return m_boxes[size_t(k)]; }
    QString boxText(int k) const;
    int shownBoxes() const { return m_shownBoxes; }
    bool check1Checked() const;
    bool check2Checked() const;

    // While OK or Cancel is being handled: the hourglass shows, the boxes are read-only, and
    // further OK and Cancel requests are to be ignored.
    void setHandling(bool handling);
    bool isHandling() const { return m_handling; }
    // Gives box k the focus with its whole text selected.
    void selectBox(int k);

private:
    class EnterKeys;

    void buildControls();
    void enterPressed(QWidget *control);

    QLabel *m_label2 = nullptr;
    std::array<QLabel *, BoxCount> m_captions{};
    std::array<QLineEdit *, BoxCount> m_boxes{};
    QCheckBox *m_check1 = nullptr;
    QCheckBox *m_check2 = nullptr;
    EnterKeys *m_enterKeys = nullptr;
    int m_shownBoxes = 0;
    bool m_handling = false;
};
