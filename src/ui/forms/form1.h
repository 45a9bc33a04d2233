#pragma once

#include "core/layout/layoutmarks.h"
#include "core/layout/maincontrol.h"
#include "core/layout/mainlayout.h"
#include "core/layout/twipsscale.h"
#include "core/sound/soundevent.h"
#include "ui/skin/framelesswindow.h"
#include "ui/skin/frameoptions.h"
#include "ui/skin/skin.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class DialogFrame;
class PictureButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// Every control of the main window, by its name.
struct Form1Controls
{
    PictureButton *title0, *title1, *Image1;
    QWidget *scan1;
    QWidget *bt_show;
    PictureButton *bt_view, *bt_hide, *bt_op, *bt_help, *bt_about, *bt_date, *bt_min, *bt_end;
    QWidget *tdate_holder;
    QWidget *panel1;
    PictureButton *bt_add, *bt_edit, *bt_del, *Image2;
    PictureButton *corner1, *h_bar1, *corner2, *h_bar2;
    QWidget *panel2;
    PictureButton *bt_content, *bt_lock, *bt_print, *bt_sub;
    QListWidget *List1;
    QPlainTextEdit *Text1;
    QLineEdit *Text2;
    PictureButton *msg_del, *msg_max, *msg_select;
    PictureButton *bt_ok, *bt_cancel;
    QWidget *hiddenImage;
    QGroupBox *op_screen_frame, *op_font_frame, *op_date_frame;
    QLabel *space1; // the frame box that opens over the note area before a side panel shows
};

// The main window: a borderless, skinned window drawn from the skin's pictures. It lights and sinks
// its picture buttons under the mouse, moves when dragged by its background or title, offers the
// title and background pop-up menus, lays itself out (normal or full screen) and opens dialogs with
// their unrolling effect. What its buttons do is wired from outside: each PictureButton emits
// clicked(), and bt_op, bt_min, bt_help, bt_about and bt_content emit secondaryClicked() instead
// after a release with the right mouse button.
class Form1 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    struct LayoutRequest
    {
        bool fullScreen = false;
        bool lastLocation = false;
        QPoint lastPositionTwips;
    };

    // isBusy is asked before a title double-click ends the program: nothing happens while busy.
    explicit Form1(const Skin &skin, std::function<bool()> isBusy = {}, QWidget *parent = nullptr);

    const Form1Controls &controls() const { return m_controls; }
    // The one table from a control's name to its widget.
    QWidget *control(MainControl id) const { return m_table[id]; }
    FrameOptions &frameOptions() { return m_options; }
    const Skin &skin() const { return m_skin; }
    TwipsScale twipsScale() const;
    // The window's left and top in twips, as the settings keep them.
    QPoint positionTwips() const;

    // Picture buttons, known by the art they wear.
    void highlightButton(SkinButton button, ButtonFace face) { m_frame.highlight(button, face); }
    void resetButtonFaces() { m_frame.resetButtonFaces(); }
    bool mainButtonHeld() const { return m_frame.buttonHeld(); }
    void setMainButtonHeld(bool held) { m_frame.setButtonHeld(held); }
    // Set when the last release on bt_op, bt_min, bt_help, bt_about or bt_content was a right-button
    // release not yet taken by a click.
    bool secondaryClickMark() const { return m_secondaryClickMark; }
    // Mouse moves over the control reset every button to its normal face (for controls of the
    // panels built elsewhere, such as about1 and the options panel's controls).
    void resetButtonsOnMouseMove(QWidget *control) { m_frame.resetOnMouseMove(control); }

    // The date strip and the hide-mode drawing area are built by their own subsystems and take the
    // places of the window's placeholders before the layout runs.
    void setDateStrip(QWidget *strip);
    void setHideCanvas(QWidget *canvas);

    // Layout.
    void presetLayoutMarks();
    void layoutMainWindow(const LayoutRequest &request);
    const LayoutMarks &layoutMarks() const { return m_marks; }
    bool isFullScreenLayout() const { return m_fullScreen; }
    // Places the three option frames for their present sizes (again after they are filled).
    void placeOptionFrames();
    // The border lines from the border option; the full-screen layout starts without them.
    void drawFrameBorder();
    // The note list ends just above the upper bar, so that its last row and its scroll bar's lower
    // arrow stay in sight; its width is the content box's. The one rule for the list's height, in
    // both layouts, at start and whenever its font changes.
    void fitNoteList();
    // Moves the keyboard focus off a control the window no longer shows, to the first shown control
    // that takes the focus from the keyboard, marked as keyboard focus so that it is drawn.
    void keepFocusOnShownControl();

    // Dialogs.
    void openDialog(DialogFrame &dialog);
    void unrollDialog();
    void focusFrontWindow();

    // Closes the window for good, once the program has decided to end; every other close request
    // only emits closeRequested().
    void closeForGood();

Q_SIGNALS:
    // The window manager asked the window to close (Alt+F4 kept by the desktop, a taskbar's close).
    void closeRequested();
    // The exit command: a double click on the title emblem, or "&Close" of its menu.
    void exitRequested();
    // "&Minimize" of the title emblem's menu.
    void minimizeRequested();
    // "Window Border" of the background menu inverted the border option.
    void borderToggled(bool borderOn);
    // A sound event to play (the tray's event when the front window is focused).
    void soundEventRequested(SoundEvent event);
    // The layout's reset of the note area's state: no pending action, the notes panel, not busy,
    // notes not hidden, the date strip to be redrawn in full.
    void layoutStateReset();
    // The layout asks the date strip to show the present date.
    void dateStripUpdateRequested();

private:
    void closeEvent(QCloseEvent *event) override;

    void buildControls();
    void buildTitle();
    void buildSideColumn();
    void buildNoteArea();
    void wireTitleEmblem();
    void wireSecondaryClicks();
    void wireNoteArea();
    void tableControls();
    PictureButton *mainButton(QWidget *parent, MainControl id, SkinButton art, const QString &accessibleName,
                              const QString &description);
    void applyLayout(const MainLayout &layout);
    void paintMainColours();
    void showBackgroundMenu(QPoint globalPosition);
    void showTitleMenu(QPoint globalPosition);
    void toggleBorder();
    void replaceControl(QWidget *&slot, QWidget *replacement);

    const Skin &m_skin;
    FrameOptions m_options;
    Form1Controls m_controls{};
    ByMainControl<QWidget *> m_table;
    bool m_mainButtonHeld = false;
    FramelessWindow m_frame;
    bool m_secondaryClickMark = false;
    MainLayout m_layout;
    LayoutMarks m_marks;
    bool m_fullScreen = false;
    QTimer m_dialogTimer;
    QPointer<DialogFrame> m_openingDialog;
    int m_openingFullHeight = 0;
    std::function<bool()> m_isBusy;
    bool m_closingForGood = false;
};
