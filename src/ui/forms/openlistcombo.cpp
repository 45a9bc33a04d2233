/*
 * Joins a line edit and a list widget, both white on black, into one combo that is always open.
 * resizeEvent stacks the edit above the list, and a click on a list entry copies its text into the
 * edit before emitting entryClicked.
 */
#include "ui/forms/openlistcombo.h"

#include <QLineEdit>
#include <QListWidget>

OpenListCombo::OpenListCombo(bool sorted, QWidget *parent) : QWidget(parent)
{
    QPalette whiteOnBlack = palette();
    whiteOnBlack.setColor(QPalette::Base, Qt::black);
    whiteOnBlack.setColor(QPalette::Text, Qt::white);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setPalette(whiteOnBlack);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setPalette(whiteOnBlack);
    m_list->setSortingEnabled(sorted);
    // Every row is taken to have one height, so the list does not measure each row.
    m_list->setUniformItemSizes(true);
    connect(m_list, &QListWidget::itemClicked, this, [this](const QListWidgetItem *item) {
        m_edit->setText(item->text());
        Q_EMIT entryClicked(item->text());
    });
}

OpenListCombo::~OpenListCombo() = default;

void OpenListCombo::setAccessibleNames(const QString &editName, const QString &listName)
{
    m_edit->setAccessibleName(editName);
    m_list->setAccessibleName(listName);
}

QString OpenListCombo::text() const
{
    return m_edit->text();
}

void OpenListCombo::setText(const QString &text)
{
    m_edit->setText(text);
}

void OpenListCombo::addItem(const QString &text)
{
    m_list->addItem(text);
}

int OpenListCombo::count() const
{
    return m_list->count();
}

void OpenListCombo::clear()
{
    m_list->clear();
    m_edit->clear();
}

void OpenListCombo::resizeEvent(QResizeEvent *)
{
    const int editHeight = m_edit->sizeHint().height();
    m_edit->setGeometry(0, 0, width(), editHeight);
    // The edit keeps its hinted height at the top and the list takes the rest; for example, a
    // height of 200 with a 24-pixel edit puts the list at y 24, 176 tall. If the widget is shorter
    // than the edit, the list gets height 0 instead of a negative height.
    m_list->setGeometry(0, editHeight, width(), qMax(0, height() - editHeight));
}
