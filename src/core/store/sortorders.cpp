/*
 * Builds the fixed table of the six note-list sort orders once, looks orders up by number, and
 * picks which text field of a note a sort key compares. findSortOrder depends on the rows being
 * numbered 1 to 6 in the order they appear, so order k sits at index k - 1.
 */
#include "core/store/sortorders.h"

#include "core/store/noterecord.h"

#include <QCoreApplication>

const QList<SortOrder> &sortOrders()
{
    // A function-local static, so the captions are translated on the first call only and kept from
    // then on.
    static const QList<SortOrder> orders{
        {1, QStringLiteral("MnuSortSubjectAscending"),
         QCoreApplication::translate("SortOrders", "by S&ubject - Ascending"), SortKey::Subject, true},
        {2, QStringLiteral("MnuSortSubjectDescending"),
         QCoreApplication::translate("SortOrders", "by Su&bject - Descending"), SortKey::Subject, false},
        {3, QStringLiteral("MnuSortCreationAscending"),
         QCoreApplication::translate("SortOrders", "by &Creation Date - Ascending"), SortKey::Created, true},
        {4, QStringLiteral("MnuSortCreationDescending"),
         QCoreApplication::translate("SortOrders", "by Cre&ation Date - Descending"), SortKey::Created,
         false},
        {5, QStringLiteral("MnuSortModificationAscending"),
         QCoreApplication::translate("SortOrders", "by &Last Modification Date - Ascending"),
         SortKey::Modified, true},
        {6, QStringLiteral("MnuSortModificationDescending"),
         QCoreApplication::translate("SortOrders", "by Las&t Modification Date - Descending"),
         SortKey::Modified, false},
    };
    return orders;
}

const SortOrder *findSortOrder(int number)
{
    const QList<SortOrder> &orders = sortOrders();
    // Turns away both 0, the value for a list that is not kept sorted, and any other digit from
    // the ones digit of sort_mode, such as 7 to 9.
    if (number < 1 || number > orders.size())
        return nullptr;
    return &orders[number - 1];
}

const QString &sortKeyText(const NoteRecord &note, SortKey key)
{
    switch (key) {
    case SortKey::Created:
        return note.created;
    case SortKey::Modified:
        return note.modified;
    case SortKey::Subject:
        // Subject leaves the switch rather than returning inside it, so every path, even a key
        // value outside the enum, ends in a reference into note.
        break;
    }
    return note.subject;
}
