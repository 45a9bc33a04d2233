/*
 * Builds, lays out and colours the frameless main window. Controls are created into m_controls and
 * listed in m_table in MainControl order. They are placed from a MainLayout whose twip rectangles
 * are converted for the window's current screen. layoutMainWindow picks the normal or full-screen
 * layout, places the window and option frames, repaints the colours and then signals listeners to
 * reset their state. The form also owns the pop-up menus, the close path that sends outside closes
 * through closeRequested, and dialog opening, where a timer later unrolls the dialog in steps and
 * emits unrolled.
 */
#include "ui/forms/form1.h"
#include "ui/forms/notelist.h"

#include "core/waiting/cooperativewait.h"

#include "core/layout/dialogunroll.h"
#include "core/layout/optionframes.h"
#include "core/layout/windowplacement.h"
#include "ui/skin/dialogframe.h"
#include "ui/skin/focusoutline.h"
#include "ui/skin/frameborder.h"
#include "ui/skin/picturebutton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include <utility>

namespace {

constexpr int DialogTimerMs = 400;
constexpr int UnrollStepMs = 6;
QWidget *plainWidget(QWidget *parent, MainControl id, QSize size)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(objectNameOf(id));
    widget->resize(size);
    return widget;
}

PictureButton *picture(QWidget *parent, MainControl id, const QPixmap &pixmap)
{
    auto *image = new PictureButton(parent);
    image->setObjectName(objectNameOf(id));
    image->setPicture(pixmap);
    image->resize(pixmap.isNull() ? QSize(1, 1) : pixmap.deviceIndependentSize().toSize());
    return image;
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Black boxes with coloured text, edged by a thin dim-blue line so that they stand out from the
// black window even when empty.
void colourTextBox(QFrame *box, const QColor &text)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, QColor(31, 79, 143));
    box->setPalette(palette);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
}

// The scroll bars of the text boxes in the window's colours rather than the toolkit's light grey: a
// dim-blue handle and arrows on black.
void colourScrollBar(QScrollBar *bar)
{
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Button, QColor(31, 79, 143));
    palette.setColor(QPalette::Light, QColor(0, 168, 255));
    palette.setColor(QPalette::Midlight, QColor(31, 79, 143));
    palette.setColor(QPalette::Mid, QColor(31, 79, 143));
    palette.setColor(QPalette::Dark, QColor(15, 40, 72));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::ButtonText, QColor(0, 168, 255));
    palette.setColor(QPalette::WindowText, QColor(0, 168, 255));
    bar->setPalette(palette);
}

} // namespace

// An empty busy check is replaced by one that returns false, so m_isBusy can always be called
// without testing it.
Form1::Form1(const Skin &skin, std::function<bool()> isBusy, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_skin(skin),
      m_frame(*this, m_options, m_mainButtonHeld),
      m_isBusy(isBusy ? std::move(isBusy) : [] { return false; })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillbox"));
    setWindowIcon(skin.programIcon());
    buildControls();
    connect(&m_frame, &FramelessWindow::backgroundReleased, this, [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::RightButton)
            showBackgroundMenu(at);
    });
    // The single-shot timer delays the unroll by DialogTimerMs after openDialog starts it.
    m_dialogTimer.setSingleShot(true);
    m_dialogTimer.setInterval(DialogTimerMs);
    connect(&m_dialogTimer, &QTimer::timeout, this, &Form1::unrollDialog);
    // The constructor applies the normal layout at once, so the window has a size and placed
    // controls before layoutMainWindow is first called.
    presetLayoutMarks();
    m_layout = normalLayout(twipsScale());
    applyLayout(m_layout);
}

// Without a screen, the default TwipsScale is used.
TwipsScale Form1::twipsScale() const
{
    const QScreen *display = screen();
    return display ? TwipsScale::fromDpi(display->logicalDotsPerInchX(), display->logicalDotsPerInchY())
                   : TwipsScale();
}

QPoint Form1::positionTwips() const
{
    // The window's pixel position is converted to twips with the current screen's scale.
    return twipsScale().toTwips(pos());
}

// ---- Controls ----------------------------------------------------------------------------------

void Form1::buildControls()
{
    // Building comes before tableControls and wiring, since both read the pointers the builders
    // set.
    buildTitle();
    buildSideColumn();
    buildNoteArea();
    tableControls();
    wireTitleEmblem();
    wireSecondaryClicks();
    wireNoteArea();
}

void Form1::tableControls()
{
    // m_table is rebuilt from the current pointers, so it is called again whenever a slot is
    // replaced.
    const Form1Controls &c = m_controls;
    // In the order of MainControl.
    QWidget *const widgets[] = {
        c.title0,      c.title1,          c.Image1,        c.scan1,         c.bt_show, c.bt_view,
        c.bt_hide,     c.bt_op,           c.bt_help,       c.bt_about,      c.bt_date, c.bt_min,
        c.bt_end,      c.tdate_holder,    c.panel1,        c.bt_add,        c.bt_edit, c.bt_del,
        c.Image2,      c.corner1,         c.h_bar1,        c.corner2,       c.h_bar2,  c.panel2,
        c.bt_content,  c.bt_lock,         c.bt_print,      c.bt_sub,        c.List1,   c.Text1,
        c.Text2,       c.msg_del,         c.msg_max,       c.msg_select,    c.bt_ok,   c.bt_cancel,
        c.hiddenImage, c.op_screen_frame, c.op_font_frame, c.op_date_frame, c.space1,
    };
    // Adding a MainControl without a widget here, or the reverse, stops the build. A wrong order
    // would still compile and make control(id) return the wrong widget.
    static_assert(std::size(widgets) == MainControlCount);
    for (std::size_t i = 0; i < MainControlCount; ++i)
        m_table.values[i] = widgets[i];
}

// Each main button is also registered with the frame under its art, together with the frame's
// other buttons.
PictureButton *Form1::mainButton(QWidget *parent, MainControl id, SkinButton art,
                                 const QString &accessibleName, const QString &description)
{
    auto *button = new PictureButton(parent);
    button->setObjectName(objectNameOf(id));
    button->setFaces(m_skin, art);
    button->resize(Skin::buttonSize(art));
    button->setAccessibleName(accessibleName);
    button->setAccessibleDescription(description);
    m_frame.addButton(art, button);
    return button;
}

void Form1::buildTitle()
{
    Form1Controls &c = m_controls;
    c.title0 = picture(this, MainControl::title0, m_skin.picture(SkinPicture::TitleEmblem));
    c.title0->setAccessibleName(tr("Quillbox emblem"));
    c.title0->setAccessibleDescription(tr("Drag to move the window; double click to close the program"));
    c.title1 = picture(this, MainControl::title1, m_skin.picture(SkinPicture::TitleWord));
    c.title1->setAccessibleName(tr("Quillbox title"));
    c.title1->setAccessibleDescription(
        tr("While the notes are hidden, shows another animation; double click to switch the scan line"));
    c.Image1 = picture(this, MainControl::Image1, m_skin.picture(SkinPicture::TitleBar));
    // The bar picture lets mouse events through to what lies beneath it, as the scan line does.
    c.Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.scan1 = picture(this, MainControl::scan1, m_skin.picture(SkinPicture::ScanLine));
    c.scan1->setAttribute(Qt::WA_TransparentForMouseEvents);
    c.scan1->hide();
}

void Form1::buildSideColumn()
{
    Form1Controls &c = m_controls;
    // bt_show only holds the view and hide buttons; applyLayout gives both the holder's full
    // rectangle, and only one of them is shown at a time, starting with hide.
    c.bt_show = plainWidget(this, MainControl::bt_show, {150, 30});
    c.bt_view = mainButton(c.bt_show, MainControl::bt_view, SkinButton::View, tr("View notes"),
                           tr("Shows the notes again"));
    c.bt_hide = mainButton(c.bt_show, MainControl::bt_hide, SkinButton::Hide, tr("Hide notes"),
                           tr("Covers the notes and plays an animation"));
    c.bt_view->hide();
    c.bt_op = mainButton(this, MainControl::bt_op, SkinButton::Op, tr("Options"),
                         tr("Opens the options; right click opens the desktop settings"));
    c.bt_help = mainButton(this, MainControl::bt_help, SkinButton::Help, tr("Help"),
                           tr("Shows the quick help; right click opens your home folder"));
    c.bt_about = mainButton(this, MainControl::bt_about, SkinButton::About, tr("About"),
                            tr("Shows the about text; right click opens the desktop folder"));
    c.bt_date = mainButton(this, MainControl::bt_date, SkinButton::Date, tr("Date display"),
                           tr("Steps the date display to its next mode"));
    // The holder is created after the date button and would cover it, so the button is raised
    // again.
    c.tdate_holder = plainWidget(this, MainControl::tdate_holder, {121, 30});
    c.bt_date->raise();
    c.bt_min = mainButton(this, MainControl::bt_min, SkinButton::Min, tr("Minimize"),
                          tr("Minimizes the window; right click starts the screen saver"));
    c.bt_end = mainButton(this, MainControl::bt_end, SkinButton::End, tr("Exit"), tr("Closes the program"));
}

void Form1::buildNoteArea()
{
    Form1Controls &c = m_controls;
    c.panel1 = plainWidget(this, MainControl::panel1, {90, 105});
    c.bt_add =
        mainButton(c.panel1, MainControl::bt_add, SkinButton::Add, tr("Add note"), tr("Adds a new note"));
    c.bt_edit = mainButton(c.panel1, MainControl::bt_edit, SkinButton::Edit, tr("Edit note"),
                           tr("Edits the selected note"));
    c.bt_del = mainButton(c.panel1, MainControl::bt_del, SkinButton::Del, tr("Delete note"),
                          tr("Deletes the selected note"));
    c.Image2 = picture(c.panel1, MainControl::Image2, m_skin.picture(SkinPicture::PanelStrip));
    c.Image2->setAttribute(Qt::WA_TransparentForMouseEvents);

    c.corner1 = picture(this, MainControl::corner1, m_skin.picture(SkinPicture::BarCorner));
    c.h_bar1 = picture(this, MainControl::h_bar1, m_skin.picture(SkinPicture::BarRail));
    c.corner2 = picture(this, MainControl::corner2, m_skin.picture(SkinPicture::BarCorner));
    c.h_bar2 = picture(this, MainControl::h_bar2, m_skin.picture(SkinPicture::BarRail));

    c.panel2 = plainWidget(this, MainControl::panel2, {90, 166});
    c.bt_content = picture(c.panel2, MainControl::bt_content, m_skin.picture(SkinPicture::Content));
    c.bt_content->setAccessibleName(tr("Note content"));
    c.bt_content->setAccessibleDescription(
        tr("Shows the properties of the selected note; right click opens the notes' folder"));
    c.bt_sub = picture(c.panel2, MainControl::bt_sub, m_skin.picture(SkinPicture::Sub));
    // The sub picture starts disabled and hidden; nothing here shows it.
    c.bt_sub->setEnabled(false);
    c.bt_sub->hide();
    c.bt_lock = mainButton(c.panel2, MainControl::bt_lock, SkinButton::Lock, tr("Lock note"),
                           tr("Locks, unlocks or changes the password of the selected note"));
    c.bt_print = mainButton(c.panel2, MainControl::bt_print, SkinButton::Print, tr("Print note"),
                            tr("Prints the selected note on the default printer"));

    c.List1 = new NoteList(this);
    c.List1->setObjectName(objectNameOf(MainControl::List1));
    c.List1->setAccessibleName(tr("Notes"));
    c.Text1 = new QPlainTextEdit(this);
    c.Text1->setObjectName(objectNameOf(MainControl::Text1));
    c.Text1->setAccessibleName(tr("Note content"));
    c.Text1->setReadOnly(true);
    // The bar stays in front of the boxes it borders.
    c.corner1->raise();
    c.h_bar1->raise();
    c.Text2 = new QLineEdit(this);
    c.Text2->setObjectName(objectNameOf(MainControl::Text2));
    c.Text2->setAccessibleName(tr("Subject"));
    c.Text2->setMaxLength(250);
    c.Text2->hide();
    // Only the list and the content box get a FocusOutline.
    FocusOutline::install(c.List1);
    FocusOutline::install(c.Text1);

    c.msg_del = picture(this, MainControl::msg_del, m_skin.picture(SkinPicture::MessageDelete));
    c.msg_max = picture(this, MainControl::msg_max, m_skin.picture(SkinPicture::MessageMax));
    c.msg_select = picture(this, MainControl::msg_select, m_skin.picture(SkinPicture::MessageSelect));
    // Screen readers read a message picture's words.
    c.msg_del->setAccessibleName(tr("Ready to delete..."));
    c.msg_max->setAccessibleName(
        tr("Sorry you cannot add more notes, the maximum number of notes has reached"));
    c.msg_select->setAccessibleName(tr("Please select a note"));
    for (QWidget *message : {c.msg_del, c.msg_max, c.msg_select})
        message->hide();

    c.bt_ok = mainButton(this, MainControl::bt_ok, SkinButton::Ok, tr("OK"), tr("Confirms"));
    c.bt_cancel = mainButton(this, MainControl::bt_cancel, SkinButton::Cancel, tr("Cancel"),
                             tr("Goes back without a change"));
    c.bt_ok->hide();
    c.bt_cancel->hide();

    c.hiddenImage = plainWidget(this, MainControl::hiddenImage, {401, 337});
    c.hiddenImage->hide();

    const TwipsScale scale = twipsScale();
    // Option frames are sized from twip sizes with the scale taken once for this build.
    const auto frame = [&](MainControl id, const QString &title, QSize twips) {
        auto *box = new QGroupBox(title, this);
        box->setObjectName(objectNameOf(id));
        box->resize(scale.toPixels(QRect(QPoint(), twips)).size());
        box->hide();
        return box;
    };
    c.op_screen_frame = frame(MainControl::op_screen_frame, tr("Screen Display / Sound"), {4815, 1515});
    c.op_font_frame = frame(MainControl::op_font_frame, tr("Note Fonts"), {4815, 670});
    c.op_date_frame = frame(MainControl::op_date_frame, tr("Date Format"), {4815, 1815});

    c.space1 = new QLabel(this);
    c.space1->setObjectName(objectNameOf(MainControl::space1));
    c.space1->setFrameShape(QFrame::Box);
    c.space1->setFrameShadow(QFrame::Plain);
    QPalette outline = c.space1->palette();
    outline.setColor(QPalette::WindowText, QColor(192, 192, 192));
    c.space1->setPalette(outline);
    c.space1->resize(scale.toPixels(QRect(0, 0, 255, 450)).size());
    c.space1->hide();

    // These controls are handed to the frame's resetOnMouseMove; the buttons are not in this list.
    for (QWidget *control :
         std::initializer_list<QWidget *>{c.List1, c.Text1, c.Text2, c.panel1, c.panel2, c.corner1, c.corner2,
                                          c.h_bar1, c.h_bar2, c.msg_del, c.msg_select, c.bt_sub, c.bt_content,
                                          c.op_screen_frame, c.op_font_frame, c.op_date_frame})
        m_frame.resetOnMouseMove(control);
}

void Form1::wireTitleEmblem()
{
    // The emblem and the title word move the window as the background does; their clicks are their own.
    m_frame.addDragHandle(m_controls.title0);
    m_frame.addDragHandle(m_controls.title1);
    PictureButton *emblem = m_controls.title0;
    // The right-button release position is local to the emblem, so it is mapped to the screen for
    // the menu.
    connect(emblem, &PictureButton::mouseUp, this, [this, emblem](Qt::MouseButton button, QPoint position) {
        if (button == Qt::RightButton)
            showTitleMenu(emblem->mapToGlobal(position));
    });
    connect(emblem, &PictureButton::doubleClicked, this, [this] {
        // A double click on the emblem requests exit only while the busy check returns false.
        if (!m_isBusy())
            Q_EMIT exitRequested();
    });
}

void Form1::wireSecondaryClicks()
{
    const Form1Controls &c = m_controls;
    for (PictureButton *button : {c.bt_op, c.bt_min, c.bt_help, c.bt_about, c.bt_content}) {
        connect(button, &PictureButton::mouseUp, this, [this](Qt::MouseButton released, QPoint) {
            // Each release records whether it was the right button; the rule below returns that
            // mark and resets it to false, so one right release is reported at most once.
            m_secondaryClickMark = released == Qt::RightButton;
        });
        button->setSecondaryClickRule([this] { return std::exchange(m_secondaryClickMark, false); });
    }
}

void Form1::wireNoteArea()
{
    const Form1Controls &c = m_controls;
    // A screen reader selects a row without making it the current one: it is then made current, so
    // that the row shows its note as a click does.
    connect(c.List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [list = c.List1] {
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        // Acts only when exactly one row is selected and it differs from the current row, so a
        // current-row change, which also changes selection, does not loop.
        if (selected.size() == 1 && selected.first().row() != list->currentRow())
            list->setCurrentRow(selected.first().row());
    });
    // A click on a message picture gives the content box back.
    for (PictureButton *message : {c.msg_select, c.msg_max}) {
        // The lambda copies the controls struct, whose widget pointers outlive the connection
        // because they are the form's children.
        connect(message, &PictureButton::clicked, this, [c, message] {
            message->hide();
            c.Text1->show();
        });
    }
}

// ---- Background: the pop-up menus -------------------------------------------------------------

// The items of the window's own menus act once the menu has closed and its event has returned: the
// menu deletes itself on closing, and an item may wait with events.
void Form1::showBackgroundMenu(QPoint globalPosition)
{
    // A new menu is built for each right click and deletes itself when it closes.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MnuForm1"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *border = menu->addAction(tr("Window Border"));
    border->setCheckable(true);
    border->setChecked(m_options.border);
    connect(border, &QAction::triggered, this, &Form1::toggleBorder, Qt::QueuedConnection);
    menu->popup(globalPosition);
}

void Form1::showTitleMenu(QPoint globalPosition)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MnuForm1t"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *minimize = menu->addAction(tr("&Minimize"));
    // Minimize is offered only while the minimize button is not hidden.
    minimize->setEnabled(!m_controls.bt_min->isHidden());
    connect(minimize, &QAction::triggered, this, &Form1::minimizeRequested, Qt::QueuedConnection);
    menu->addSeparator();
    QAction *close = menu->addAction(tr("&Close"));
    connect(close, &QAction::triggered, this, &Form1::exitRequested, Qt::QueuedConnection);
    // Close is the default action.
    menu->setDefaultAction(close);
    menu->popup(globalPosition);
}

void Form1::toggleBorder()
{
    // The option is flipped, applied to the window and reported, so listeners can store it.
    m_options.border = !m_options.border;
    setFrameBorderVisible(*this, m_options.border);
    Q_EMIT borderToggled(m_options.border);
}

void Form1::drawFrameBorder()
{
    ::drawFrameBorder(*this, m_options.border);
    // In full screen the border is drawn and then hidden again, so the option keeps its value for
    // the normal layout.
    if (m_fullScreen)
        setFrameBorderVisible(*this, false);
}

void Form1::closeForGood()
{
    // The flag must be set before close(), since closeEvent reads it to let this close through.
    m_closingForGood = true;
    close();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // A close from outside goes through the program's own exit, with its questions.
    if (m_closingForGood) {
        QWidget::closeEvent(event);
        return;
    }
    // Any other close is ignored and turned into closeRequested, so the window stays open until
    // the exit path calls closeForGood.
    event->ignore();
    Q_EMIT closeRequested();
}

// ---- Layout ------------------------------------------------------------------------------------

void Form1::setDateStrip(QWidget *strip)
{
    // The date strip takes over the holder's slot, geometry and visibility.
    replaceControl(m_controls.tdate_holder, strip);
    // The strip starts under the date button's rounded right end, which stays in front of it.
    m_controls.bt_date->raise();
}

void Form1::setHideCanvas(QWidget *canvas)
{
    replaceControl(m_controls.hiddenImage, canvas);
}

// slot is a reference into m_controls. The replacement is re-parented and takes the old control's
// rectangle and shown state before the old one is deleted. The table is rebuilt so it holds no
// deleted pointer.
void Form1::replaceControl(QWidget *&slot, QWidget *replacement)
{
    replacement->setParent(this);
    replacement->setGeometry(slot->geometry());
    replacement->setVisible(!slot->isHidden());
    delete slot;
    slot = replacement;
    tableControls();
}

void Form1::presetLayoutMarks()
{
    m_marks = ::presetLayoutMarks(twipsScale());
}

void Form1::layoutMainWindow(const LayoutRequest &request)
{
    const TwipsScale scale = twipsScale();
    const QScreen *display = screen();
    // Without a screen, an 800 × 600 rectangle stands in for placing.
    const QRect screenRect = display ? display->geometry() : QRect(0, 0, 800, 600);
    m_fullScreen = request.fullScreen;
    m_layout = m_fullScreen ? fullScreenLayout(scale, screenRect.size()) : normalLayout(scale);
    if (m_fullScreen) {
        // A normal layout fixes the window's size; these lines lift those limits before the window
        // is maximised.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    applyLayout(m_layout);
    placeOptionFrames();
    if (m_fullScreen) {
        // In full screen the marks come from the layout; otherwise the window is placed from the
        // last location and position, within the screen's size in twips, relative to the screen's
        // top-left.
        m_marks = marksFromLayout(m_layout, scale);
    } else {
        const QPoint place = placeMainWindow({request.lastLocation, request.lastPositionTwips,
                                              m_layout.window, scale.toTwips(screenRect.size())},
                                             scale);
        move(screenRect.topLeft() + scale.toPixels(place));
    }
    // Pending events run before the colours are painted.
    QCoreApplication::processEvents();
    paintMainColours();

    Q_EMIT layoutStateReset();
    // Listeners reset first, then the held-button flag and the button faces, and the date holder
    // is blackened before the strip is asked to redraw.
    m_mainButtonHeld = false;
    resetButtonFaces();
    fillBackground(m_controls.tdate_holder, Qt::black);
    Q_EMIT dateStripUpdateRequested();
}

void Form1::applyLayout(const MainLayout &layout)
{
    const TwipsScale scale = twipsScale();
    const QSize windowSize = scale.toPixels(QRect(QPoint(), layout.window)).size();
    // Full screen keeps the window resizable; the normal layout fixes it to the layout's size.
    if (m_fullScreen)
        resize(windowSize);
    else
        setFixedSize(windowSize);

    const Form1Controls &c = m_controls;
    for (std::size_t i = 0; i < MainControlCount; ++i) {
        const auto id = MainControl(i);
        // A null rectangle in the layout leaves that control where it was.
        if (!layout.rect[id].isNull())
            control(id)->setGeometry(scale.toPixels(layout.rect[id]));
    }
    // fitNoteList reads the content box and the bar, so it runs after every control is placed.
    fitNoteList();
    const QRect inShow(QPoint(), c.bt_show->size());
    c.bt_view->setGeometry(inShow);
    c.bt_hide->setGeometry(inShow);
}

void Form1::fitNoteList()
{
    const Form1Controls &c = m_controls;
    QRect list = c.List1->geometry();
    // The list takes the content box's width and its layout height in pixels.
    list.setSize({c.Text1->width(), twipsScale().toPixels(m_layout.rect[MainControl::List1]).height()});
    // For example, a list from 100 to 350 with the bar at 300 is cut to end at 299; a list wholly
    // above or below the bar keeps its height.
    if (list.top() < c.h_bar1->y() && list.bottom() >= c.h_bar1->y())
        list.setBottom(c.h_bar1->y() - 1);
    c.List1->setGeometry(list);
}

void Form1::keepFocusOnShownControl()
{
    QWidget *const focus = focusWidget();
    // A visible child that already has focus keeps it.
    if (focus && focus != this && focus->isVisible())
        return;
    // The walk goes once around the focus chain and stops when it is back at the window.
    for (QWidget *next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (next->window() == this && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            // A focus given for a key marks the window as driven by the keyboard, so the control
            // draws its focus.
            next->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
    // Nothing shown takes the focus: the window keeps it, and its keys still work.
    if (focus)
        focus->clearFocus();
}

void Form1::placeOptionFrames()
{
    const TwipsScale scale = twipsScale();
    const Form1Controls &c = m_controls;
    const auto twipsOf = [&](const QWidget *frame) { return scale.toTwips(frame->size()); };
    // The frame sizes are passed in twips and only the top-left of each returned place is used;
    // the frames keep their sizes.
    const OptionFramePlaces places = ::placeOptionFrames(m_layout, twipsOf(c.op_screen_frame),
                                                         twipsOf(c.op_font_frame), twipsOf(c.op_date_frame));
    c.op_screen_frame->move(scale.toPixels(places.screenFrame.topLeft()));
    c.op_font_frame->move(scale.toPixels(places.fontFrame.topLeft()));
    c.op_date_frame->move(scale.toPixels(places.dateFrame.topLeft()));
}

void Form1::paintMainColours()
{
    const Form1Controls &c = m_controls;
    fillBackground(this, Qt::black);
    fillBackground(c.panel1, Qt::black);
    fillBackground(c.panel2, QColor(128, 0, 128));
    colourTextBox(c.List1, QColor(0, 168, 255));
    colourTextBox(c.Text1, QColor(200, 255, 200));
    // Both scroll bars of the list and the content box get the dark colours, whether shown or not.
    for (QAbstractScrollArea *box : std::initializer_list<QAbstractScrollArea *>{c.List1, c.Text1}) {
        colourScrollBar(box->verticalScrollBar());
        colourScrollBar(box->horizontalScrollBar());
    }
    QPalette subject = c.Text2->palette();
    subject.setColor(QPalette::Highlight, SkinFocusColour);
    subject.setColor(QPalette::HighlightedText, Qt::black);
    c.Text2->setPalette(subject);
    // The subject box wears the same thin edge as the other boxes, so it reads as a box to type in,
    // and the skin's focus colour while it has the keyboard.
    c.Text2->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: rgb(200, 255, 200); "
                                          "border: 1px solid rgb(31, 79, 143); }"
                                          "QLineEdit:focus { border-color: %1; }")
                               .arg(SkinFocusColour.name()));
}

// ---- Dialogs -----------------------------------------------------------------------------------

void Form1::openDialog(DialogFrame &dialog)
{
    // The dialog and its full height are stored before any shrinking, since unrollDialog grows it
    // back to that height.
    m_openingDialog = &dialog;
    dialog.setWindowIcon(windowIcon());
    m_openingFullHeight = dialog.height();
    // With animation on, the dialog starts 2 pixels tall.
    if (m_options.animation)
        dialog.resize(dialog.width(), 2);
    const QScreen *display = screen();
    const QRect screenRect = display ? display->geometry() : QRect(0, 0, 800, 600);
    // Centred on the screen using its current height, so an animated dialog starts as a thin line
    // in the middle.
    dialog.move(screenRect.left() + centredOffset(screenRect.width(), dialog.width()),
                screenRect.top() + centredOffset(screenRect.height(), dialog.height()));
    // The font dialog starts the timer even without animation, because it fills its lists only
    // once unrolled is emitted.
    if (m_options.animation || dialog.kind() == DialogKind::Font)
        m_dialogTimer.start();
}

void Form1::unrollDialog()
{
    // The timer is stopped so a repeated start cannot run the unroll twice.
    m_dialogTimer.stop();
    // The QPointer becomes null once the dialog is deleted, as happens when a dialog on the
    // opener's stack returns from exec.
    const QPointer<DialogFrame> dialog = m_openingDialog;
    const QScreen *display = screen();
    const QRect screenRect = display ? display->geometry() : QRect(0, 0, 800, 600);
    // The height is copied before any waiting, since an openDialog run during the waits would
    // overwrite m_openingFullHeight.
    const int fullHeight = m_openingFullHeight;
    if (m_options.animation) {
        for (const UnrollStep &step : dialogUnrollSteps(fullHeight, screenRect.height())) {
            // The dialog may close while the steps wait with events.
            DialogFrame *const frame = dialog.data();
            if (!frame)
                return;
            frame->setGeometry(frame->x(), screenRect.top() + step.top, frame->width(), step.height);
            waitWithEvents(UnrollStepMs);
        }
    }
    DialogFrame *const frame = dialog.data();
    if (!frame)
        return;
    // The dialog ends centred at its full height whether or not it was animated, and only then is
    // unrolled emitted.
    frame->setGeometry(frame->x(), screenRect.top() + centredOffset(screenRect.height(), fullHeight),
                       frame->width(), fullHeight);
    Q_EMIT frame->unrolled();
}

void Form1::focusFrontWindow()
{
    // An enabled window is restored from minimised, shown, raised and its button faces reset; a
    // disabled one means a dialog stands over it, so that dialog is brought forward instead.
    if (isEnabled()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        activateWindow();
        raise();
        resetButtonFaces();
    } else {
        QList<DialogFrame *> dialogs;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<DialogFrame *>(window))
                dialogs.append(dialog);
        }
        // The kinds are tried in this order, and only the first enabled, visible dialog of the
        // earliest kind found is activated.
        for (const DialogKind kind : {DialogKind::Font, DialogKind::Sound, DialogKind::SoundDirectory,
                                      DialogKind::Lock, DialogKind::Note, DialogKind::Find}) {
            const auto found =
                std::find_if(dialogs.cbegin(), dialogs.cend(), [kind](const DialogFrame *dialog) {
                    return dialog->kind() == kind && dialog->isEnabled() && dialog->isVisible();
                });
            if (found != dialogs.cend()) {
                (*found)->activateWindow();
                (*found)->raise();
                break;
            }
        }
    }
    // The sound request is emitted in both cases, even when no dialog was found.
    Q_EMIT soundEventRequested(SoundEvent::TrayIcon);
}
