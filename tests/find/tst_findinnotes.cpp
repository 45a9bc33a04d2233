// The find in every note, driven by its keys on the running program: Ctrl+F opens the find box, typing
// narrows the note list, F3 and Shift+F3 step through the places found, Enter keeps the note found and
// Esc brings back the list as it was.
#include "modalanswer.h"
#include "runningprogram.h"
#include "ui/forms/findform.h"
#include "ui/skin/picturebutton.h"
#include "ui/workflow/noteworkflow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString ShoppingText = u"milk, Café au lait, bread"_s;
const QString RecipesText = u"cafe latte: coffee and milk, more milk"_s;
const QString IdeasText = u"nothing here"_s;

// Row by row: Shopping, Recipes, "Secret cafe plans" (locked, its text "milk"), Ideas, Vault (locked,
// its text "cafe").
void addFindNotes(Program &program)
{
    NoteStore &store = program.store();
    QVERIFY(store.SaveNewNote(u"Vault"_s, u"cafe"_s).ok);
    QVERIFY(store.Lock(1, u"pw"_s, u"cafe"_s).ok);
    QVERIFY(store.SaveNewNote(u"Ideas"_s, IdeasText).ok);
    QVERIFY(store.SaveNewNote(u"Secret cafe plans"_s, u"milk"_s).ok);
    QVERIFY(store.Lock(1, u"pw"_s, u"milk"_s).ok);
    QVERIFY(store.SaveNewNote(u"Recipes"_s, RecipesText).ok);
    QVERIFY(store.SaveNewNote(u"Shopping"_s, ShoppingText).ok);
    program.noteListRows().fill();
}

// What one look at the window during the find saw.
struct Seen
{
    QList<int> rows; // the rows the list shows
    int current = -1;
    QString content;
    QStringList marked; // the marked places, in order
    int caret = -1;     // the current place begins here
    QString found;
};

} // namespace

class TestFindInNotes final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_run;

    Program &program() { return *m_run->program; }
    const Form1Controls &c() { return m_run->c(); }

    QList<int> shownRows()
    {
        QList<int> rows;
        for (int row = 0; row < c().List1->count(); ++row) {
            if (!c().List1->isRowHidden(row))
                rows.append(row);
        }
        return rows;
    }

    Seen look(const FindForm &dialog)
    {
        Seen seen;
        seen.rows = shownRows();
        seen.current = c().List1->currentRow();
        seen.content = c().Text1->toPlainText();
        for (const QTextEdit::ExtraSelection &mark : c().Text1->extraSelections())
            seen.marked.append(mark.cursor.selectedText());
        seen.caret = c().Text1->textCursor().position();
        seen.found = dialog.findChild<QLabel *>(u"lbl_found"_s)->text();
        return seen;
    }

    // Ctrl+F on the main window, then steps in the find box; returns once the box has closed.
    void find(const std::function<void(FindForm &)> &steps)
    {
        answerModal<FindForm>(
            [this] { QTest::keyClick(m_run->form().windowHandle(), Qt::Key_F, Qt::ControlModifier); }, steps);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    static QStringList directoryState(const QString &directory)
    {
        QStringList state;
        for (const QFileInfo &file : QDir(directory).entryInfoList(QDir::Files | QDir::Hidden))
            state.append(u"%1 %2 %3"_s.arg(file.fileName())
                             .arg(file.size())
                             .arg(file.lastModified().toString(Qt::ISODateWithMs)));
        return state;
    }

    QList<int> allRows() { return {0, 1, 2, 3, 4}; }

private Q_SLOTS:
    void init()
    {
        m_run = std::make_unique<RunningProgram>();
        QVERIFY(m_run->loaded);
        addFindNotes(program());
    }
    void cleanup() { m_run.reset(); }

    void typingNarrowsTheListAndStepsThroughPlaces()
    {
        m_run->select(4);
        QList<Seen> seen;
        find([&](FindForm &dialog) {
            QTest::keyClicks(dialog.box(), u"milk CAFÉ"_s);
            seen.append(look(dialog));
            QTest::keyClick(dialog.box(), Qt::Key_F3);
            seen.append(look(dialog));
            QTest::keyClick(dialog.box(), Qt::Key_F3);
            seen.append(look(dialog));
            QTest::keyClick(dialog.box(), Qt::Key_F3, Qt::ShiftModifier);
            seen.append(look(dialog));
            QTest::keyClick(dialog.box(), Qt::Key_Escape);
        });
        QCOMPARE(seen.size(), 4);
        // The two notes that hold both words; the locked one holds "milk" only in its text.
        QCOMPARE(seen[0].rows, (QList<int>{0, 1}));
        QCOMPARE(seen[0].current, 0);
        QCOMPARE(seen[0].content, ShoppingText);
        QCOMPARE(seen[0].marked, (QStringList{u"milk"_s, u"Café"_s}));
        QCOMPARE(seen[0].caret, 0);
        QVERIFY2(seen[0].found.contains(u'2'), qPrintable(seen[0].found));
        // F3: the next place in the note, then the first place of the next note found.
        QCOMPARE(seen[1].caret, int(ShoppingText.indexOf(u"Café"_s)));
        QCOMPARE(seen[2].current, 1);
        QCOMPARE(seen[2].marked, (QStringList{u"cafe"_s, u"milk"_s, u"milk"_s}));
        QCOMPARE(seen[2].caret, 0);
        // Shift+F3 goes back to the last place of the note before.
        QCOMPARE(seen[3].current, 0);
        QCOMPARE(seen[3].caret, int(ShoppingText.indexOf(u"Café"_s)));

        // Esc: the full list, the note selected before, no marks.
        QCOMPARE(shownRows(), allRows());
        QCOMPARE(c().List1->currentRow(), 3);
        QCOMPARE(c().Text1->toPlainText(), IdeasText);
        QVERIFY(c().Text1->extraSelections().isEmpty());
    }

    // Enter leaves the note found selected in the full list. A locked note is found by its subject
    // and does not pop up the protection dialog while the box is open; it does once the box has
    // closed. Nothing of all this writes a file.
    void enterKeepsTheNoteFound()
    {
        program().settings().auto_lock = true;
        m_run->select(1);
        const QStringList before = directoryState(m_run->directory());
        Seen seen;
        bool popUpWhileOpen = true;
        find([&](FindForm &dialog) {
            QTest::keyClicks(dialog.box(), u"vault"_s);
            seen = look(dialog);
            QTest::keyClick(dialog.box(), Qt::Key_F3);
            popUpWhileOpen = program().noteWorkflow().autoLockPending();
            QTest::keyClick(dialog.box(), Qt::Key_Return);
        });
        QCOMPARE(seen.rows, (QList<int>{4}));
        QCOMPARE(seen.current, 4);
        QVERIFY2(seen.content.startsWith(u"ACCESS DENIED"_s), qPrintable(seen.content));
        QVERIFY(seen.marked.isEmpty());
        QVERIFY(!popUpWhileOpen);

        QCOMPARE(c().List1->currentRow(), 4);
        QCOMPARE(shownRows(), allRows());
        QVERIFY(program().noteWorkflow().autoLockPending());
        program().settings().auto_lock = false;
        QCOMPARE(directoryState(m_run->directory()), before);
    }

    // The selected locked note, once unlocked, is searched by its text as well and stays selected
    // while it holds the words. Stepping on to another note locks it again, as any selection does,
    // and from then on only its subject is searched.
    void unlockedNoteIsSearchedUntilLeft()
    {
        m_run->select(3);
        NoteStore &store = program().store();
        program().noteWorkflow().contentBox().showNote(store.Unlock(3, u"pw"_s));
        QList<Seen> seen;
        find([&](FindForm &dialog) {
            QTest::keyClicks(dialog.box(), u"milk"_s);
            seen.append(look(dialog));
            QTest::keyClick(dialog.box(), Qt::Key_F3);
            QTest::keyClicks(dialog.box(), u" "_s);
            seen.append(look(dialog));
            QTest::keyClick(dialog.box(), Qt::Key_Escape);
        });
        QCOMPARE(seen[0].rows, (QList<int>{0, 1, 2}));
        QCOMPARE(seen[0].current, 2);
        QCOMPARE(seen[0].marked, QStringList{u"milk"_s});
        QCOMPARE(seen[1].rows, (QList<int>{0, 1}));
        QCOMPARE(seen[1].current, 0);
        QCOMPARE(c().List1->currentRow(), 2);
        QVERIFY(!store.NoteUnlocked());
        QVERIFY(c().Text1->toPlainText().startsWith(u"ACCESS DENIED"_s));
    }

    // Words no note holds empty the list and the content box; clearing the words brings back the
    // full list and the selection from before, as long as the box stays open.
    void noNoteFoundAndWordsCleared()
    {
        m_run->select(2);
        QList<Seen> seen;
        find([&](FindForm &dialog) {
            QTest::keyClicks(dialog.box(), u"milk zebra"_s);
            seen.append(look(dialog));
            dialog.box()->selectAll();
            QTest::keyClick(dialog.box(), Qt::Key_Backspace);
            seen.append(look(dialog));
            QTest::keyClick(dialog.box(), Qt::Key_Return);
        });
        QVERIFY(seen[0].rows.isEmpty());
        QCOMPARE(seen[0].current, -1);
        QVERIFY(seen[0].content.isEmpty());
        QCOMPARE(seen[1].rows, allRows());
        QCOMPARE(seen[1].current, 1);
        QCOMPARE(seen[1].content, RecipesText);
        QVERIFY(seen[1].marked.isEmpty());
        // Enter with nothing to find keeps the selection from before.
        QCOMPARE(c().List1->currentRow(), 1);
    }

    // While a note is being added the list is hidden: Ctrl+F does nothing, and types nothing.
    void refusedWhileAdding()
    {
        RunningProgram::click(c().bt_add);
        QTRY_VERIFY(c().Text2->isVisible() && !program().noteArea().busy());
        QTest::keyClick(m_run->form().windowHandle(), Qt::Key_F, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(c().Text2->text().isEmpty());
        QVERIFY(c().Text1->toPlainText().isEmpty());
    }
};

QTEST_MAIN(TestFindInNotes)
#include "tst_findinnotes.moc"
