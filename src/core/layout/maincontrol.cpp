/*
 * Looks up a control's object name in a table kept in the enum's order and indexed by the enum
 * value. The static_assert compares only the table's length with MainControlCount, so each name
 * must stay at its enum position: two swapped entries would still build.
 */
#include "core/layout/maincontrol.h"

#include <iterator>

QString objectNameOf(MainControl control)
{
    static const char16_t *const names[] = {
        u"title0",      u"title1",          u"Image1",        u"scan1",         u"bt_show", u"bt_view",
        u"bt_hide",     u"bt_op",           u"bt_help",       u"bt_about",      u"bt_date", u"bt_min",
        u"bt_end",      u"tdate_holder",    u"panel1",        u"bt_add",        u"bt_edit", u"bt_del",
        u"Image2",      u"corner1",         u"h_bar1",        u"corner2",       u"h_bar2",  u"panel2",
        u"bt_content",  u"bt_lock",         u"bt_print",      u"bt_sub",        u"List1",   u"Text1",
        u"Text2",       u"msg_del",         u"msg_max",       u"msg_select",    u"bt_ok",   u"bt_cancel",
        u"hiddenImage", u"op_screen_frame", u"op_font_frame", u"op_date_frame", u"space1",
    };
    static_assert(std::size(names) == MainControlCount);
    return QString::fromUtf16(names[std::size_t(control)]);
}
