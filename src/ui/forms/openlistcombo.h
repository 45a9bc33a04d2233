#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

// A combo box that is always open: an edit line over its list. Clicking an entry puts it into the
// edit line and emits entryClicked; typing in the edit line leaves the list alone.
class OpenListCombo final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenListCombo)

public:
    explicit OpenListCombo(bool sorted, QWidget *parent = nullptr);
    ~OpenListCombo() override;

    QLineEdit *edit() const { return m_edit; }
    QListWidget *list() const { return m_list; }

    // What a screen reader calls the edit line and the list.
    void setAccessibleNames(const QString &editName, const QString &listName);

    QString text() const;
    void setText(const QString &text);
    void addItem(const QString &text);
    int count() const;
    // Empties the list and the edit line.
    void clear();

Q_SIGNALS:
    void entryClicked(const QString &text);

private:
    void resizeEvent(QResizeEvent *event) override;

    QLineEdit *m_edit = nullptr;
    QListWidget *m_list = nullptr;
};
