/*
 * Drives the font dialog inside a running program. Each test opens FontDialog for a target and
 * answers the modal FontForm through answerModal. It then checks the PendingFonts the dialog
 * writes into, the message boxes and sounds the fakes record, and whether the main window is
 * enabled again. Offered faces come from a FontSource given at construction, so each target's list
 * is fixed by the test. init builds a fresh program, dialog and pending fonts for every test, and
 * two further tests check family names from the desktop font database and from the settings file.
 */
#include "core/fonts/fontrules.h"
#include "modalanswer.h"
#include "retype.h"
#include "runningprogram.h"
#include "ui/fonts/desktopfonts.h"
#include "ui/fonts/fontdialog.h"
#include "ui/forms/fontform.h"
#include "ui/forms/openlistcombo.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/skin/picturebutton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Answer = std::function<void(FontForm &)>;

// Names are padded to four digits, so "Face 0007" sorts before "Face 0010" and text order equals
// number order; "Face 0299" is then the 300th name both as made and as sorted.
QStringList numberedFonts(int count)
{
    QStringList fonts;
    for (int i = 0; i < count; ++i)
        fonts.append(u"Face %1"_s.arg(i, 4, 10, QLatin1Char('0')));
    return fonts;
}

// The tests take a visible sample as the sign that filling the lists has finished.
bool filled(const FontForm &dialog)
{
    return dialog.sample()->isVisible();
}

// Looks up an entry in the combo's drop-down list by exact text; null when no entry has that text.
QListWidgetItem *entry(const OpenListCombo *combo, const QString &text)
{
    const QList<QListWidgetItem *> found = combo->list()->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// The item is scrolled into view first, since its rectangle is clicked on the viewport. A failed
// QVERIFY here returns from this helper only.
void clickEntry(OpenListCombo *combo, const QString &text)
{
    QListWidgetItem *item = entry(combo, text);
    QVERIFY(item);
    QListWidget *list = combo->list();
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCoreApplication::processEvents();
}

// Both sources offer the two plain DejaVu faces; "Screen Only" and "Printer Gothic" are each
// offered to one kind of target, which the refusal rows rely on.
const QStringList ScreenFonts = {u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"DejaVu Sans Mono"_s,
                                 u"Screen Only"_s};
const QStringList PrinterFonts = {u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"Printer Gothic"_s};

} // namespace

class TestFontDialog final : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningProgram> m_fixture;
    std::unique_ptr<FontDialog> m_fonts;
    // The three fonts the dialog reads and writes, indexed by size_t(target): note list, note
    // content and printing, in the order init fills them.
    PendingFonts m_pending;

    Program &program() { return *m_fixture->program; }
    FakeMessageBoxes &messages() { return m_fixture->fakes.messageBoxes; }

    // Opens the dialog for the target and answers it once it is shown. True when the answer closed it.
    bool answerDialog(FontTarget target, const Answer &answer)
    {
        return answerModal<FontForm>([&] { m_fonts->open(target, m_pending); }, answer);
    }

    // Waits for the lists, then types the face and size and presses OK.
    bool choose(FontTarget target, const QString &face, const QString &size)
    {
        return answerDialog(target, [&](FontForm &d) {
            QTRY_VERIFY(filled(d));
            retype(d.faceCombo()->edit(), face);
            retype(d.sizeCombo()->edit(), size);
            QTest::mouseClick(d.okButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
        });
    }

    // The dialog under test, its face names from source.
    void useFontSource(FontDialog::FontSource source)
    {
        // Building a new dialog destroys the previous one held in m_fonts. Every part comes from
        // the running program, and the source is moved in.
        m_fonts = std::make_unique<FontDialog>(FontDialog::Parts{
            .mainWindow = program().form(),
            .skin = m_fixture->skin(),
            .settings = program().settings(),
            .sounds = program().sounds(),
            .messageBoxes = messages(),
            .ending = program().ending(),
            .fontSource = std::move(source),
        });
    }

private Q_SLOTS:
    // Gives each target a shown font and a pending one. The list control shows DejaVu Sans at 9.5
    // pt, the content control DejaVu Serif at 13, and the settings hold Printer Gothic at 7 for
    // printing. 9.5 rounds half to even to 10, the size the row "a word keeps the list's size,
    // rounded" expects.
    void init()
    {
        m_fixture = std::make_unique<RunningProgram>();
        QVERIFY(m_fixture->loaded);
        useFontSource(
            [](FontTarget target) { return target == FontTarget::Printing ? PrinterFonts : ScreenFonts; });
        const Form1Controls &c = m_fixture->c();
        QFont list(u"DejaVu Sans"_s);
        list.setPointSizeF(9.5);
        c.List1->setFont(list);
        QFont content(u"DejaVu Serif"_s);
        content.setPointSizeF(13);
        c.Text1->setFont(content);
        program().settings().font_name2 = u"Printer Gothic"_s;
        program().settings().font_size2 = 7;
        m_pending = {PendingFont{u"DejaVu Sans"_s, 10}, PendingFont{u"DejaVu Serif"_s, 13},
                     PendingFont{u"Printer Gothic"_s, 7}};
    }
    void cleanup()
    {
        // The dialog goes first, since it was built from parts of the fixture's program.
        m_fonts.reset();
        m_fixture.reset();
    }

    void listsFillOnceTheDialogHasUnrolled_data();
    void listsFillOnceTheDialogHasUnrolled();
    void choiceFollowsTheRules_data();
    void choiceFollowsTheRules();
    void cancelLeavesThePendingFont();
    void clickedEntriesChangeTheSampleAndTypingDoesNot();
    void faceListHoldsAtMost300_data();
    void faceListHoldsAtMost300();
    void closingWhileTheListsFillTakesNothing_data();
    void closingWhileTheListsFillTakesNothing();
    void resetAll_data();
    void resetAll();
    void desktopFamiliesAreListedOnceWithoutFoundryTags();
    void settingsFileKeepsNoFoundryTag();
};

void TestFontDialog::listsFillOnceTheDialogHasUnrolled_data()
{
    QTest::addColumn<FontTarget>("target");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("faces");

    QTest::newRow("note list") << FontTarget::NoteList << u"Font for Note List:"_s << ScreenFonts;
    QTest::newRow("note content") << FontTarget::NoteContent << u"Font for Note Content:"_s << ScreenFonts;
    QTest::newRow("printing") << FontTarget::Printing << u"Font for Printing:"_s << PrinterFonts;
}

// While the dialog is open the main window is disabled, and once the lists are filled there is no
// wait cursor. The size list is a fixed 14 entries and the face list is the target's source,
// sorted. The boxes and the sample start at the target's pending font.
void TestFontDialog::listsFillOnceTheDialogHasUnrolled()
{
    QFETCH(FontTarget, target);
    QFETCH(QString, caption);
    QFETCH(QStringList, faces);

    QVERIFY(answerDialog(target, [&](FontForm &d) {
        QCOMPARE(d.windowTitle(), u"Quillbox Font"_s);
        QVERIFY(!program().form().isEnabled());
        QCOMPARE(d.findChild<QLabel *>(u"Label1_0"_s)->text(), caption);
        QTRY_VERIFY(filled(d));
        QVERIFY(d.cursor().shape() != Qt::WaitCursor);

        QStringList sizes;
        for (int i = 0; i < d.sizeCombo()->count(); ++i)
            sizes.append(d.sizeCombo()->list()->item(i)->text());
        QCOMPARE(sizes, (QStringList{u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"16"_s,
                                     u"18"_s, u"20"_s, u"22"_s, u"24"_s, u"26"_s, u"28"_s}));
        QStringList listed;
        for (int i = 0; i < d.faceCombo()->count(); ++i)
            listed.append(d.faceCombo()->list()->item(i)->text());
        QStringList sorted = faces;
        sorted.sort();
        QCOMPARE(listed, sorted);

        const PendingFont &pending = m_pending[size_t(target)];
        QCOMPARE(d.faceCombo()->text(), pending.name);
        QCOMPARE(d.sizeCombo()->text(), QString::number(pending.size));
        QCOMPARE(d.sample()->text(), u"AaBbCc 123"_s);
        QCOMPARE(d.sample()->font().family(), pending.name);
        QCOMPARE(d.sample()->font().pointSize(), pending.size);
        // A double click on the emblem means OK here.
        QTest::mouseDClick(d.findChild<QWidget *>(u"title_0"_s), Qt::LeftButton);
        QCoreApplication::processEvents();
    }));
    // Closing gives the main window back.
    QVERIFY(program().form().isEnabled());
    QVERIFY(!m_fonts->isOpen());
}

// A known face is stored as typed, trimmed, with its case kept. An unknown face, or one of the
// other kind of target, falls back to the target's present face. Sizes are clamped to 4..55 and
// rounded half to even, so 10.5 gives 10 and 11.5 gives 12, and a size that is no number keeps the
// present size.
void TestFontDialog::choiceFollowsTheRules_data()
{
    QTest::addColumn<FontTarget>("target");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("size");
    QTest::addColumn<PendingFont>("stored");

    QTest::newRow("typed in other case with spaces")
        << FontTarget::NoteList << u"  dejavu serif "_s << u"12"_s << PendingFont{u"dejavu serif"_s, 12};
    QTest::newRow("unknown face keeps the list's")
        << FontTarget::NoteList << u"Dejavu Sams"_s << u"12"_s << PendingFont{u"DejaVu Sans"_s, 12};
    QTest::newRow("unknown face keeps the content's")
        << FontTarget::NoteContent << u"Nothing Like It"_s << u"16"_s << PendingFont{u"DejaVu Serif"_s, 16};
    QTest::newRow("70 stores 55") << FontTarget::NoteContent << u"DejaVu Sans"_s << u"70"_s
                                  << PendingFont{u"DejaVu Sans"_s, 55};
    QTest::newRow("3 stores 4") << FontTarget::NoteList << u"DejaVu Sans"_s << u"3"_s
                                << PendingFont{u"DejaVu Sans"_s, 4};
    QTest::newRow("10.5 stores 10") << FontTarget::NoteList << u"DejaVu Sans"_s << u"10.5"_s
                                    << PendingFont{u"DejaVu Sans"_s, 10};
    QTest::newRow("11.5 stores 12") << FontTarget::NoteList << u"DejaVu Sans"_s << u"11.5"_s
                                    << PendingFont{u"DejaVu Sans"_s, 12};
    QTest::newRow("a word keeps the list's size, rounded")
        << FontTarget::NoteList << u"DejaVu Sans"_s << u"huge"_s << PendingFont{u"DejaVu Sans"_s, 10};
    QTest::newRow("printer font for printing")
        << FontTarget::Printing << u"printer gothic"_s << u"9"_s << PendingFont{u"printer gothic"_s, 9};
    // Both parts fail here, so printing keeps Printer Gothic at 7 from the settings.
    QTest::newRow("screen-only font refused for printing")
        << FontTarget::Printing << u"Screen Only"_s << u"x"_s << PendingFont{u"Printer Gothic"_s, 7};
    QTest::newRow("printer-only font refused for the screen")
        << FontTarget::NoteContent << u"Printer Gothic"_s << u"9"_s << PendingFont{u"DejaVu Serif"_s, 9};
}

// Only the target's slot may change, and no message box may appear.
void TestFontDialog::choiceFollowsTheRules()
{
    QFETCH(FontTarget, target);
    QFETCH(QString, face);
    QFETCH(QString, size);
    QFETCH(PendingFont, stored);

    const PendingFonts before = m_pending;
    QVERIFY(choose(target, face, size));
    for (size_t i = 0; i < m_pending.size(); ++i)
        QCOMPARE(m_pending[i], i == size_t(target) ? stored : before[i]);
    QVERIFY(messages().requests.isEmpty());
}

// With sound on and both files set, Esc closes the dialog, plays only the cancel sound and leaves
// the pending fonts as they were.
void TestFontDialog::cancelLeavesThePendingFont()
{
    program().settings().sound_on = true;
    SoundTable &sounds = program().soundTable();
    sounds.setFile(SoundEvent::OkButton, SoundTable::Column::Active, u"/sounds/ok.wav"_s);
    sounds.setFile(SoundEvent::CancelButton, SoundTable::Column::Active, u"/sounds/cancel.wav"_s);
    const PendingFonts before = m_pending;
    QVERIFY(answerDialog(FontTarget::NoteContent, [](FontForm &d) {
        QTRY_VERIFY(filled(d));
        retype(d.faceCombo()->edit(), u"DejaVu Sans Mono"_s);
        retype(d.sizeCombo()->edit(), u"20"_s);
        QTest::keyClick(d.faceCombo()->edit(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(m_pending, before);
    QCOMPARE(m_fixture->fakes.soundPlayer.played, QStringList{u"/sounds/cancel.wav"_s});

    QVERIFY(answerDialog(FontTarget::NoteContent, [](FontForm &d) {
        QTRY_VERIFY(filled(d));
        // F9 closes the dialog with the OK sound. The boxes were left at the pending font, so
        // storing them changes nothing.
        QTest::keyClick(d.faceCombo()->edit(), Qt::Key_F9);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(m_fixture->fakes.soundPlayer.played.last(), u"/sounds/ok.wav"_s);
    QCOMPARE(m_pending, before);
}

void TestFontDialog::clickedEntriesChangeTheSampleAndTypingDoesNot()
{
    // answerDialog gives false here because the answer never closes the dialog.
    QVERIFY(!answerDialog(FontTarget::NoteList, [](FontForm &d) {
        QTRY_VERIFY(filled(d));
        clickEntry(d.faceCombo(), u"DejaVu Sans Mono"_s);
        clickEntry(d.sizeCombo(), u"24"_s);
        QCOMPARE(d.faceCombo()->text(), u"DejaVu Sans Mono"_s);
        QCOMPARE(d.sizeCombo()->text(), u"24"_s);
        QCOMPARE(d.sample()->font().family(), u"DejaVu Sans Mono"_s);
        QCOMPARE(d.sample()->font().pointSize(), 24);

        // Typed text changes the boxes but not the sample, which keeps the clicked face and size.
        retype(d.faceCombo()->edit(), u"DejaVu Serif"_s);
        retype(d.sizeCombo()->edit(), u"11"_s);
        QCOMPARE(d.sample()->font().family(), u"DejaVu Sans Mono"_s);
        QCOMPARE(d.sample()->font().pointSize(), 24);
    }));
}

void TestFontDialog::faceListHoldsAtMost300_data()
{
    QTest::addColumn<int>("installed");
    QTest::addColumn<bool>("notice");

    QTest::newRow("300") << 300 << false;
    QTest::newRow("301") << 301 << true;
    QTest::newRow("1000") << 1000 << true;
}

// The notice appears only when the source offers more than 300 faces, and the list then holds 300.
void TestFontDialog::faceListHoldsAtMost300()
{
    QFETCH(int, installed);
    QFETCH(bool, notice);

    const QStringList fonts = numberedFonts(installed);
    useFontSource([&fonts](FontTarget) { return fonts; });
    m_pending[0] = {u"Face 0299"_s, 10};
    QVERIFY(choose(FontTarget::NoteList, u"Face 0299"_s, u"10"_s));
    QCOMPARE(m_pending[0], (PendingFont{u"Face 0299"_s, 10}));
    QCOMPARE(messages().requests.size(), notice ? 1 : 0);
    if (notice) {
        const MessageBoxRequest &request = messages().requests.first();
        QCOMPARE(request.title, u"Quillbox: Options"_s);
        QCOMPARE(
            request.text,
            u"More than 300 fonts are installed on your system. For performance reason, only 300 fonts are "
            "displayed.  If you'd like to use the font that is not shown here, you can still type it in."_s);
        QCOMPARE(request.icon, MessageIcon::Information);
        QCOMPARE(request.buttons, MessageButtons::Ok);
    }

    // A font beyond the listed 300 can still be typed.
    int listed = 0;
    QVERIFY(answerDialog(FontTarget::NoteList, [&](FontForm &d) {
        QTRY_VERIFY(filled(d));
        listed = d.faceCombo()->count();
        retype(d.faceCombo()->edit(), fonts.last());
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }));
    // For 1000, the typed "Face 0999" lies beyond the 300 listed and is still stored.
    QCOMPARE(listed, qMin(installed, 300));
    QCOMPARE(m_pending[0].name, fonts.last());
}

void TestFontDialog::closingWhileTheListsFillTakesNothing_data()
{
    QTest::addColumn<bool>("pressOk");

    QTest::newRow("OK acts as Cancel") << true;
    QTest::newRow("Esc") << false;
}

void TestFontDialog::closingWhileTheListsFillTakesNothing()
{
    QFETCH(bool, pressOk);

    // The press arrives at one of the filling's first yields, long before every face is listed.
    const QStringList fonts = numberedFonts(200);
    QPointer<FontForm> seen;
    int facesWhenClosed = -1;
    bool waitCursor = false;
    // The source runs while the dialog fills its lists. On its first call with a FontForm as the
    // active modal widget, it records the cursor, queues the press with a zero timer and hooks
    // finished to count the faces listed at closing. seen keeps this setup to that one call.
    useFontSource([&](FontTarget) {
        auto *dialog = qobject_cast<FontForm *>(QApplication::activeModalWidget());
        if (dialog && !seen) {
            seen = dialog;
            waitCursor = dialog->cursor().shape() == Qt::WaitCursor;
            QTimer::singleShot(0, dialog, [dialog, pressOk] {
                if (pressOk)
                    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
                else
                    QTest::keyClick(dialog, Qt::Key_Escape);
            });
            QObject::connect(dialog, &QDialog::finished, dialog,
                             [&facesWhenClosed, dialog] { facesWhenClosed = dialog->faceCombo()->count(); });
        }
        return fonts;
    });
    // A choice made earlier, which storing what the half-filled dialog shows would overwrite.
    m_pending[1] = {u"DejaVu Sans Mono"_s, 20};
    const PendingFonts before = m_pending;
    // The answer only waits for the dialog to hide itself after the queued press.
    QVERIFY(answerDialog(FontTarget::NoteContent, [](FontForm &d) { QTRY_VERIFY(!d.isVisible()); }));
    QVERIFY(!m_fonts->isOpen());
    QVERIFY(waitCursor);
    // A count of 0 or more shows finished fired, and fewer than 200 shows the filling was cut
    // short.
    QVERIFY(facesWhenClosed >= 0 && facesWhenClosed < fonts.size());
    QCOMPARE(m_pending, before);
    QVERIFY(program().form().isEnabled());
}

void TestFontDialog::resetAll_data()
{
    QTest::addColumn<MessageAnswer>("answer");

    QTest::newRow("OK") << MessageAnswer::Ok;
    QTest::newRow("Cancel") << MessageAnswer::Cancel;
}

void TestFontDialog::resetAll()
{
    QFETCH(MessageAnswer, answer);

    // The fake message box answers the question with the row's answer.
    messages().answers = {answer};
    const PendingFonts before = m_pending;
    // resetAll asks first and writes into the given fonts only on OK.
    m_fonts->resetAll(m_pending);

    const MessageBoxRequest &question = messages().requests.first();
    QCOMPARE(question.title, u"Quillbox: Font"_s);
    QCOMPARE(question.text,
             u"Do you want Quillbox to set all three fonts back to the original factory settings?"_s);
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.buttons, MessageButtons::OkCancel);
    QCOMPARE(question.defaultButton, MessageAnswer::Cancel);
    if (answer == MessageAnswer::Cancel) {
        QCOMPARE(messages().requests.size(), 1);
        QCOMPARE(m_pending, before);
        return;
    }
    // On OK all three targets take the factory font, and a second, information box confirms it.
    const PendingFont factory{u"MS Sans Serif"_s, 8};
    QCOMPARE(m_pending, (PendingFonts{factory, factory, factory}));
    QCOMPARE(messages().requests.size(), 2);
    QCOMPARE(messages().requests[1].title, u"Quillbox: Font"_s);
    QCOMPARE(messages().requests[1].text, u"Auto assign is now complete."_s);
    QCOMPARE(messages().requests[1].icon, MessageIcon::Information);
}

// The font database names a family made by two foundries once per foundry, with the foundry in
// brackets; the list shows the family once, by the name a user knows it by.
void TestFontDialog::desktopFamiliesAreListedOnceWithoutFoundryTags()
{
    // Reads the real font database, so the result depends on the installed fonts. It must not be
    // empty, repeat a name or end one in a bracketed tag, and every database family must appear by
    // its plain name.
    const QStringList listed = desktopFontFamilies();
    QVERIFY(!listed.isEmpty());
    QCOMPARE(QSet<QString>(listed.cbegin(), listed.cend()).size(), listed.size());
    const QRegularExpression tag(u"\\[.*\\]$"_s);
    QCOMPARE(listed.filter(tag), QStringList());
    for (const QString &family : QFontDatabase::families())
        QVERIFY2(listed.contains(plainFamilyName(family)), qPrintable(family));
}

// A control whose face still carries a tag (set by an older version) is stored by its plain name.
void TestFontDialog::settingsFileKeepsNoFoundryTag()
{
    QFont tagged(u"DejaVu Sans [Bitstream]"_s);
    m_fixture->c().List1->setFont(tagged);
    // The written file must hold the list font's plain name with a \r\n line end. No font_name
    // line, with or without one digit, may carry a bracket.
    QVERIFY(program().settingsWriter().write().ok);
    QFile ini(m_fixture->directory() + u"quillbox.ini"_s);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray written = ini.readAll();
    QVERIFY(written.contains("font_name=DejaVu Sans\r\n"));
    QVERIFY(!QRegularExpression(u"font_name\\d?=[^\r]*\\["_s).match(QString::fromUtf8(written)).hasMatch());
}

QTEST_MAIN(TestFontDialog)
#include "tst_fontdialog.moc"
