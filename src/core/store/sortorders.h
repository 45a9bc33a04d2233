#pragma once

#include <QList>
#include <QString>

struct NoteRecord;

enum class SortKey
{
    Subject,
    Created,
    Modified,
};

// One of the six orders of the note list, numbered 1 to 6 as the kept sort order stores them.
struct SortOrder
{
    int number = 0;
    QString menuName; // object name of its menu item
    QString caption;
    SortKey key = SortKey::Subject;
    bool ascending = true;
};

// The six orders in menu order; sortOrders()[k - 1] is order k.
const QList<SortOrder> &sortOrders();

// Order 1 to 6, or nullptr for 0 (not kept sorted) and any other number.
const SortOrder *findSortOrder(int number);

const QString &sortKeyText(const NoteRecord &note, SortKey key);
