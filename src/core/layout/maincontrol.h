#pragma once

#include <QString>

#include <array>
#include <cstddef>

// Every control of the main window, each named as its widget's object name: the glossary of the
// window. Code that means a control says it with this enum; only the window maps it to its widget.
enum class MainControl
{
    title0,          // the emblem at the top left: drags the window, double click ends the program
    title1,          // the word QUILLBOX beside the emblem
    Image1,          // the title bar's pattern, stretched along the top
    scan1,           // the scan line that sweeps the title while the notes are hidden
    bt_show,         // the place of bt_view and bt_hide, one above the other
    bt_view,         // shows the notes again after the hide mode
    bt_hide,         // covers the notes with an animation (the hide mode)
    bt_op,           // OPTIONS: opens the options panel
    bt_help,         // HELP: opens the quick help panel
    bt_about,        // ABOUT: opens the about panel
    bt_date,         // steps the date strip to its next mode
    bt_min,          // minimizes the window (or sends it to the tray)
    bt_end,          // ends the program
    tdate_holder,    // the place of the date strip
    panel1,          // the upper panel of note buttons: bt_add, bt_edit, bt_del
    bt_add,          // adds a note
    bt_edit,         // edits the selected note
    bt_del,          // deletes the selected note, after a confirmation
    Image2,          // the strip under panel1's buttons
    corner1,         // the corner of the upper bar, under panel1
    h_bar1,          // the upper bar between the note list and the content box
    corner2,         // the corner of the lower bar, over panel2
    h_bar2,          // the lower bar, the top of the editor while a note is edited
    panel2,          // the lower panel: bt_content or bt_sub, bt_lock, bt_print
    bt_content,      // the "Note Content" picture: the note's properties
    bt_lock,         // LOCK: locks, unlocks or changes the password of the selected note
    bt_print,        // prints the selected note
    bt_sub,          // the subject picture beside the subject box while a note is edited
    List1,           // the list of notes by subject
    Text1,           // the content box: the selected note's text, or the text being edited
    Text2,           // the subject box of the editor
    msg_del,         // the delete question picture
    msg_max,         // the picture saying that no more notes can be added
    msg_select,      // the picture asking to select a note first
    bt_ok,           // OK: saves, deletes or applies what the note area shows
    bt_cancel,       // CANCEL: goes back without a change
    hiddenImage,     // the drawing area of the hide mode's animations
    op_screen_frame, // the options panel's frame of screen and sound options
    op_font_frame,   // the options panel's frame of note fonts
    op_date_frame,   // the options panel's frame of date formats
    space1,          // the frame box that opens over the note area before a side panel shows
};
inline constexpr std::size_t MainControlCount = std::size_t(MainControl::space1) + 1;

// The control's widget's object name, as the window and screen readers' tools know it.
QString objectNameOf(MainControl control);

// A value for each control of the main window.
template <typename T> struct ByMainControl
{
    std::array<T, MainControlCount> values{};

    T &operator[](MainControl control) { return values[std::size_t(control)]; }
    const T &operator[](MainControl control) const { return values[std::size_t(control)]; }
    bool operator==(const ByMainControl &) const = default;
};
