// Spelling checked while typing in the main window's content and subject boxes, with a fake
// dictionary: misspelt words underlined in the skin's orange (read back from the boxes' pixels),
// the context menus' suggestions, "Add to Dictionary" and the switch kept in the settings, a long
// note checked only where it is shown, and no underline, item or box without a dictionary.
#include "runningprogram.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/skin/picturebutton.h"
#include "ui/spelling/contentspelling.h"
#include "ui/spelling/editorspelling.h"

#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

// Pixels of the underline's orange, however the wave's edges are blended with the black.
int orangePixels(QWidget *box)
{
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 90 && pixel.green() > pixel.red() * 0.35 && pixel.green() < pixel.red() * 0.8 &&
                pixel.blue() < pixel.red() * 0.4)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestEditorSpelling final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_run;

    RunningProgram &run() { return *m_run; }
    QPlainTextEdit *content() { return m_run->c().Text1; }

    bool underlined(const QTextBlock &block, int start, int length)
    {
        return run().program->spelling().contentSpelling().misspeltWords(block).contains(
            WordSpan{start, length});
    }
    QLineEdit *subject() { return m_run->c().Text2; }

    void startAdding()
    {
        RunningProgram::click(run().c().bt_add);
        QTRY_VERIFY(subject()->isVisible() && !content()->isReadOnly());
    }

    // Opens the box's context menu at the position, notes its items and chooses the one named
    // (none: the menu is closed).
    QStringList chooseInMenu(QWidget *target, const QPoint &position, const QString &choice)
    {
        QStringList items;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shown = true;
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                items.append(action->text());
                if (action->text() == choice)
                    chosen = action;
            }
            if (chosen) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, target->mapToGlobal(position));
        QCoreApplication::sendEvent(target, &event);
        QCoreApplication::processEvents();
        [&] { QVERIFY(shown); }();
        return items;
    }

    QPoint contentPointAt(int position)
    {
        QTextCursor cursor(content()->document());
        cursor.setPosition(position);
        return content()->cursorRect(cursor).center() + QPoint(2, 0);
    }

private Q_SLOTS:
    void init()
    {
        m_run = std::make_unique<RunningProgram>();
        QVERIFY(m_run->loaded);
        m_run->fakes.spelling.misspelt = {{u"helo"_s, {u"hello"_s, u"halo"_s}}, {u"wrold"_s, {}}};
        m_run->addNotes({u"One"_s});
        m_run->select(1);
    }
    void cleanup() { m_run.reset(); }

    // Loading the dictionary costs time and memory: a start asks nothing of it, nor does a note shown
    // while checking is off; checking on over a note shown asks, once.
    void dictionaryIsAskedForOnceTextIsChecked()
    {
        m_run.reset();
        m_run = std::make_unique<RunningProgram>();
        QVERIFY(m_run->loaded);
        QCoreApplication::processEvents();
        QCOMPARE(run().fakes.spelling.asked, 0);
        run().program->spelling().setChecking(false);
        run().addNotes({u"One"_s, u"Two"_s});
        run().select(1);
        QVERIFY(!content()->toPlainText().isEmpty());
        QCOMPARE(run().fakes.spelling.asked, 0);
        run().program->spelling().setChecking(true);
        QCOMPARE(run().fakes.spelling.asked, 1);
        run().select(2);
        QCOMPARE(run().fakes.spelling.asked, 1);
    }

    void contentUnderlinesTheMisspeltWords()
    {
        content()->setPlainText(u"hello world"_s);
        QCoreApplication::processEvents();
        QCOMPARE(orangePixels(content()), 0);
        content()->setPlainText(u"say helo to the wrold"_s);
        QTRY_VERIFY(orangePixels(content()) > 0);
        const QTextBlock block = content()->document()->firstBlock();
        QVERIFY(underlined(block, 4, 4));
        QVERIFY(underlined(block, 16, 5));
        QVERIFY(!underlined(block, 0, 3));
        QVERIFY(run().fakes.messageBoxes.requests.isEmpty());
    }

    // The word being typed is judged once it is finished, not at every key; leaving it unfinished
    // for another line judges it too.
    void contentWordIsUnderlinedWhenFinished()
    {
        startAdding();
        content()->setFocus();
        run().fakes.spelling.checks = 0;
        QTest::keyClicks(content(), u"say hel"_s);
        QTest::keyClicks(content(), u"o"_s);
        QCoreApplication::processEvents();
        const QTextBlock first = content()->document()->firstBlock();
        QVERIFY(!underlined(first, 4, 4));
        QCOMPARE(orangePixels(content()), 0);
        QTest::keyClick(content(), Qt::Key_Space);
        QTRY_VERIFY(underlined(first, 4, 4));
        QTRY_VERIFY(orangePixels(content()) > 0);
        // "say" and "helo" were asked about, none of the unfinished words.
        QCOMPARE(run().fakes.spelling.checks, 2);

        QTest::keyClick(content(), Qt::Key_Return);
        QTest::keyClicks(content(), u"wrold"_s);
        QCoreApplication::processEvents();
        const QTextBlock second = first.next();
        QVERIFY(!underlined(second, 0, 5));
        QTest::keyClick(content(), Qt::Key_Up);
        QTRY_VERIFY(underlined(second, 0, 5));
        // Typing into a word already underlined takes the underline off until the cursor leaves it.
        QTest::keyClick(content(), Qt::Key_End);
        QTest::keyClick(content(), Qt::Key_Backspace);
        QCoreApplication::processEvents();
        QCOMPARE(first.text(), u"say helo"_s);
        QVERIFY(!underlined(first, 4, 4));
        QTest::keyClick(content(), Qt::Key_Down);
        QTRY_VERIFY(underlined(first, 4, 4));
    }

    void subjectBoxUnderlinesAsItIsTyped()
    {
        startAdding();
        QTest::keyClicks(subject(), u"helo there"_s);
        QTRY_VERIFY(orangePixels(subject()) > 0);
        // The underline changes nothing of what was typed or where the cursor is.
        QCOMPARE(subject()->text(), u"helo there"_s);
        QCOMPARE(subject()->cursorPosition(), 10);
        QTest::keyClick(subject(), Qt::Key_Home);
        QTest::keyClick(subject(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(subject()->selectedText(), u"h"_s);
        subject()->setText(u"hello there"_s);
        QTRY_COMPARE(orangePixels(subject()), 0);
    }

    void contentMenuReplacesAddsAndSwitchesOff()
    {
        startAdding();
        content()->setPlainText(u"a helo b wrold"_s);
        const QStringList items = chooseInMenu(content()->viewport(), contentPointAt(3), u"hello"_s);
        QCOMPARE(items.mid(0, 3), (QStringList{u"hello"_s, u"halo"_s, u"Add to Dictionary"_s}));
        QCOMPARE(items.last(), u"Check Spelling"_s);
        QCOMPARE(content()->toPlainText(), u"a hello b wrold"_s);

        // No suggestion: said so; the word goes to the personal list and loses its underline.
        const QStringList none =
            chooseInMenu(content()->viewport(), contentPointAt(11), u"Add to Dictionary"_s);
        QCOMPARE(none.first(), u"No Suggestions"_s);
        QCOMPARE(run().fakes.spelling.added, QStringList{u"wrold"_s});
        QTRY_COMPARE(orangePixels(content()), 0);

        // Switched off: no underline, and the settings file keeps it.
        content()->setPlainText(u"helo"_s);
        QTRY_VERIFY(orangePixels(content()) > 0);
        chooseInMenu(content()->viewport(), contentPointAt(1), u"Check Spelling"_s);
        QTRY_COMPARE(orangePixels(content()), 0);
        QVERIFY(!run().program->settings().spell_check);
        QVERIFY(run().program->settingsWriter().write().ok);
        QFile ini(run().directory() + u"quillbox.ini"_s);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("\r\nspell_check=no\r\n"));
        // ... and on again from the same menu.
        const QStringList off = chooseInMenu(content()->viewport(), contentPointAt(1), u"Check Spelling"_s);
        QVERIFY(!off.contains(u"hello"_s));
        QTRY_VERIFY(orangePixels(content()) > 0);
        QVERIFY(run().program->settings().spell_check);
    }

    void subjectMenuReplacesTheWord()
    {
        startAdding();
        QTest::keyClicks(subject(), u"say helo"_s);
        QPoint inWord(0, subject()->height() / 2);
        while (inWord.x() < subject()->width() && subject()->cursorPositionAt(inWord) != 6)
            inWord.rx() += 1;
        QCOMPARE(subject()->cursorPositionAt(inWord), 6);
        chooseInMenu(subject(), inWord, u"halo"_s);
        QCOMPARE(subject()->text(), u"say halo"_s);
    }

    void readOnlyContentOffersNoReplacement()
    {
        QVERIFY(content()->isReadOnly());
        content()->setPlainText(u"helo"_s);
        const QStringList items = chooseInMenu(content()->viewport(), contentPointAt(1), QString());
        QVERIFY(!items.contains(u"hello"_s));
        QVERIFY(items.contains(u"Add to Dictionary"_s));
    }

    void longNoteIsCheckedWhereItIsShown()
    {
        // 20000 lines of words no other line has: only those on screen and near it are asked about.
        QStringList lines;
        for (int line = 0; line < 20000; ++line) {
            QString word;
            for (int n = line + 1; n > 0; n /= 26)
                word += QChar(u'a' + n % 26);
            lines.append(u"helo "_s + word);
        }
        run().fakes.spelling.checks = 0;
        content()->setPlainText(lines.join(u'\n'));
        QTRY_VERIFY(underlined(content()->document()->firstBlock(), 0, 4));
        QVERIFY2(run().fakes.spelling.checks < 500, qPrintable(QString::number(run().fakes.spelling.checks)));
        QVERIFY(!underlined(content()->document()->lastBlock(), 0, 4));

        // Underlining is no change of the text: nothing takes it for an edit.
        int changes = 0;
        connect(content(), &QPlainTextEdit::textChanged, this, [&changes] { ++changes; });
        content()->verticalScrollBar()->setValue(content()->verticalScrollBar()->maximum());
        QTRY_VERIFY(underlined(content()->document()->lastBlock(), 0, 4));
        QCOMPARE(changes, 0);
        QVERIFY(run().fakes.spelling.checks < 1000);
    }

    void withoutADictionaryNothingIsUnderlinedOrOffered()
    {
        run().fakes.spelling.dictionary = false;
        run().program->spelling().setChecking(true);
        startAdding();
        content()->setPlainText(u"helo wrold"_s);
        QTest::keyClicks(subject(), u"helo"_s);
        QCoreApplication::processEvents();
        QCOMPARE(orangePixels(content()), 0);
        QCOMPARE(orangePixels(subject()), 0);
        const QStringList items = chooseInMenu(content()->viewport(), contentPointAt(1), QString());
        QVERIFY(!items.contains(u"Add to Dictionary"_s));
        QVERIFY(!items.contains(u"Check Spelling"_s));
        QVERIFY(run().fakes.messageBoxes.requests.isEmpty());
    }
};

QTEST_MAIN(TestEditorSpelling)
#include "tst_editorspelling.moc"
