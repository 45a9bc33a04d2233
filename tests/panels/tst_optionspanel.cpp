/*
 * Exercises the options panel end to end. Each test writes a settings file into a temporary
 * directory and starts a RunningProgram on it with a fake sound player, tray icon and message
 * boxes. It then clicks the panel's boxes, date choices, font and sound buttons as a user would.
 * Results are read from the program's Settings and widgets, from the calls the fakes recorded, and
 * from the settings file bytes, which OK rewrites and Cancel must leave alone. Some tests destroy
 * the program and start another on the same directory, to check that applied choices are read
 * back. start must run before any helper that uses m_running.
 */
#include "core/datestrip/datemodetexts.h"
#include "core/settings/listprint.h"
#include "core/sound/soundtable.h"
#include "framestring.h"
#include "modalanswer.h"
#include "retype.h"
#include "runningprogram.h"
#include "ui/datestrip/datestrip.h"
#include "ui/forms/fontform.h"
#include "ui/forms/openlistcombo.h"
#include "ui/forms/sndform.h"
#include "ui/panels/sidepanels.h"
#include "ui/settings/settingsfilewriter.h"
#include "ui/skin/picturebutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Files that start assigns to three sound events; tests compare the fake player's played list
// against these paths.
const QString OkSound = u"/sounds/ok.wav"_s;
const QString CancelSound = u"/sounds/cancel.wav"_s;
const QString OptionSound = u"/sounds/option.wav"_s;

// Compared whole against the notice text, including both line breaks.
const QString FullScreenNotice =
    u"Change to Full Screen Mode will not take effect until you restart Quillbox program.\n\n"
    "Do you want this message to be displayed in the future?"_s;

} // namespace

class TestOptionsPanel final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void eachBoxIsStoredUnderItsOwnKey_data();
    void eachBoxIsStoredUnderItsOwnKey();
    void okAppliesEveryChoiceAndTheyOutliveARestart();
    void cancelAbandonsEverything();
    void panelLoadsTheSettingsWithoutRunningTheBoxRules();
    void fullScreenNoticeUntilTheUserDeclinesIt();
    void changeSoundsFollowsTheSoundEffectBox();
    void okSoundFollowsTheTickedBoxNotTheSavedOption();
    void dateChoicesShowTheirDescriptionsOnly();
    void aTrayWantedWhereThereIsNoneIsExplainedOnce();
    void okLeavesTheNoteListAboveTheBar_data();
    void okLeavesTheNoteListAboveTheBar();
    void theFocusLeavesControlsThePanelHides();

private:
    RunningProgram &start(const QByteArray &options = "sound_on=yes\r\n", RunningProgramParts parts = {});
    QByteArray iniBytes() const;
    QByteArray baseline();
    QCheckBox *box(OptionBox which) const;
    void openPanel();
    void pressOk();
    PendingFont chooseFont(FontTarget target, const QString &face, int size);
    void chooseSound(SoundEvent event, const QString &file, QString *shownBefore = nullptr);

    // A fresh directory per test, so no settings file carries over. m_running is replaced on
    // restart and reset in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RunningProgram> m_running;
};

void TestOptionsPanel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestOptionsPanel::cleanup()
{
    m_running.reset();
}

RunningProgram &TestOptionsPanel::start(const QByteArray &options, RunningProgramParts parts)
{
    QFile settings(dataDirOf(*m_dir) + u"quillbox.ini"_s);
    if (settings.open(QIODevice::WriteOnly)) {
        // full_screen1=yes is written first, so the full-screen notice is on unless a test turns
        // it off. The caller's lines follow inside [Options]. They must end in CRLF, because the
        // [Sound Events] header is appended right after them.
        settings.write("[Options]\r\nfull_screen1=yes\r\n" + options + "[Sound Events]\r\nsound_file12=" +
                       OptionSound.toUtf8() + "\r\nsound_file23=" + OkSound.toUtf8() +
                       "\r\nsound_file24=" + CancelSound.toUtf8() + "\r\n");
    }
    settings.close();
    // The program is started whether or not the file could be written.
    m_running = std::make_unique<RunningProgram>(dataDirOf(*m_dir), parts);
    return *m_running;
}

QByteArray TestOptionsPanel::iniBytes() const
{
    QFile file(dataDirOf(*m_dir) + u"quillbox.ini"_s);
    // An unreadable file gives empty bytes, so later comparisons fail rather than crash.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings file as the program writes it from its present state.
QByteArray TestOptionsPanel::baseline()
{
    // Rewriting first makes the expected bytes come from the program's own writer. That way a test
    // compares only the change it made, not differences between start's hand-written file and the
    // writer's format. A failed write returns empty bytes.
    if (!m_running->program->settingsWriter().write().ok)
        return {};
    return iniBytes();
}

QCheckBox *TestOptionsPanel::box(OptionBox which) const
{
    // Boxes are named op_check_ plus the OptionBox value; a missing box yields null.
    return m_running->form().findChild<QCheckBox *>(u"op_check_%1"_s.arg(int(which)));
}

// Clicks the panel's font button for the target and, in the font dialog it opens, chooses the face
// and size once the lists are filled. Returns the font the dialog showed at first.
PendingFont TestOptionsPanel::chooseFont(FontTarget target, const QString &face, int size)
{
    PendingFont shown;
    auto *button = m_running->form().findChild<QPushButton *>(u"FontCommand_%1"_s.arg(int(target)));
    // The font dialog is modal, so answerModal clicks the button and runs the second callback
    // while the dialog is open. QTRY retries until its timeout, so the starting face and size are
    // read only after the sample appears.
    answerModal<FontForm>([button] { QTest::mouseClick(button, Qt::LeftButton); },
                          [&](FontForm &d) {
                              QTRY_VERIFY(d.sample()->isVisible());
                              shown = {d.faceCombo()->edit()->text(), d.sizeCombo()->edit()->text().toInt()};
                              retype(d.faceCombo()->edit(), face);
                              retype(d.sizeCombo()->edit(), QString::number(size));
                              QTest::mouseClick(d.okButton(), Qt::LeftButton);
                              QTRY_VERIFY2(!d.isVisible(), "the font dialog stays open after OK");
                          });
    return shown;
}

// Clicks "Change Sounds" and, in the sound dialog, gives the event the file and presses F9 (OK).
void TestOptionsPanel::chooseSound(SoundEvent event, const QString &file, QString *shownBefore)
{
    auto *button = m_running->form().findChild<QPushButton *>(u"Command3"_s);
    answerModal<SndForm>([button] { QTest::mouseClick(button, Qt::LeftButton); },
                         [&](SndForm &d) {
                             QListWidget *events = d.eventList();
                             // Rows are assumed to follow SoundEvent order, so the event's value
                             // is its row.
                             events->setCurrentRow(int(event));
                             if (shownBefore)
                                 *shownBefore = d.fileEdit()->text();
                             retype(d.fileEdit(), file);
                             QTest::keyClick(d.fileEdit(), Qt::Key_F9);
                         });
    // Lets the dialog close and the panel update before the caller checks anything.
    QCoreApplication::processEvents();
}

void TestOptionsPanel::openPanel()
{
    QTest::mouseClick(m_running->c().bt_op, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Fails the test at once if the click did not switch the note area to the Options panel.
    QCOMPARE(m_running->program->noteArea().panelMode(), PanelMode::Options);
}

void TestOptionsPanel::pressOk()
{
    QTest::mouseClick(m_running->c().bt_ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    // OK must bring the note area back to the notes before the caller reads results.
    QCOMPARE(m_running->program->noteArea().panelMode(), PanelMode::Notes);
}

void TestOptionsPanel::eachBoxIsStoredUnderItsOwnKey_data()
{
    // Each row gives a box index, and the line its key should hold before and after one click.
    // start's options set hide_ani and drag_background to yes, so those boxes, like Sound, go from
    // yes to no, while the rest go from no to yes.
    QTest::addColumn<int>("box");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("Animation Effect") << 0 << "ani_on=no\r\n"_ba
                                      << "ani_on=yes\r\n"_ba;
    QTest::newRow("Hide-Notes Animation") << 1 << "hide_ani=yes\r\n"_ba
                                          << "hide_ani=no\r\n"_ba;
    QTest::newRow("Hide Notes when Started") << 2 << "hide_start=no\r\n"_ba
                                             << "hide_start=yes\r\n"_ba;
    QTest::newRow("Minimize to Tray") << 3 << "min_tray=no\r\n"_ba
                                      << "min_tray=yes\r\n"_ba;
    QTest::newRow("Minimized when Started") << 4 << "min_start=no\r\n"_ba
                                            << "min_start=yes\r\n"_ba;
    QTest::newRow("Sound Effect") << 5 << "sound_on=yes\r\n"_ba
                                  << "sound_on=no\r\n"_ba;
    QTest::newRow("Full Screen Mode") << 6 << "full_screen=no\r\n"_ba
                                      << "full_screen=yes\r\n"_ba;
    QTest::newRow("Drag on Background") << 7 << "drag_background=yes\r\n"_ba
                                        << "drag_background=no\r\n"_ba;
    QTest::newRow("Recall Last Location") << 8 << "last_location=no\r\n"_ba
                                          << "last_location=yes\r\n"_ba;
}

void TestOptionsPanel::eachBoxIsStoredUnderItsOwnKey()
{
    QFETCH(int, box);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    RunningProgram &running = start("sound_on=yes\r\nhide_ani=yes\r\ndrag_background=yes\r\n");
    QVERIFY(running.loaded);
    const QByteArray old = baseline();
    // Confirms that the starting state is the one the row assumes.
    QVERIFY(old.contains("\r\n" + before));

    openPanel();
    // this-> is needed because the QFETCH variable named box hides the member function.
    QCheckBox *check = this->box(OptionBox(box));
    QVERIFY(check);
    QTest::mouseClick(check, Qt::LeftButton);
    QCoreApplication::processEvents();
    pressOk();

    QByteArray expected = old;
    // Ticking Recall Last Location also writes the window position in twips, as last_x and last_y
    // lines right after the key. They are formatted with listPrintNumber from a float, as the
    // writer does.
    if (OptionBox(box) == OptionBox::LastLocation) {
        const QPoint position = running.form().positionTwips();
        after += "last_x=" + listPrintNumber(float(position.x())).toUtf8() +
                 "\r\nlast_y=" + listPrintNumber(float(position.y())).toUtf8() + "\r\n";
    }
    // The leading CRLF anchors the match to the start of a line, so only that whole key changes.
    // For example, row 6 turns \r\nfull_screen=no into \r\nfull_screen=yes and leaves every other
    // baseline line as it was.
    expected.replace("\r\n" + before, "\r\n" + after);
    QCOMPARE(iniBytes(), expected);
}

void TestOptionsPanel::okAppliesEveryChoiceAndTheyOutliveARestart()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    const Form1Controls &c = running.c();
    // Kept to check that the list font dialog opens on the list's own font, rounded to whole
    // points.
    const QFont listFontBefore = c.List1->font();

    openPanel();
    QTest::mouseClick(box(OptionBox::MinimizeToTray), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseClick(box(OptionBox::DragBackground), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseClick(running.form().findChild<QRadioButton *>(u"op_date_3"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Each font dialog starts from its target's font: the list's and the factory printing font.
    QCOMPARE(chooseFont(FontTarget::NoteList, u"DejaVu Serif"_s, 14),
             (PendingFont{listFontBefore.family(), int(std::nearbyint(listFontBefore.pointSizeF()))}));
    chooseFont(FontTarget::NoteContent, u"DejaVu Sans Mono"_s, 11);
    QCOMPARE(chooseFont(FontTarget::Printing, u"DejaVu Sans"_s, 12), (PendingFont{u"MS Sans Serif"_s, 8}));
    // The sound dialog works on the panel's copy of the assignments.
    QString okSoundShown;
    chooseSound(SoundEvent::OkButton, OkSound, &okSoundShown);
    // The dialog shows the OK file written by start, before it is set to that same path.
    QCOMPARE(okSoundShown, OkSound);
    chooseSound(SoundEvent::HideNote, u"/sounds/hide.wav"_s);

    pressOk();
    // The OK sound is the panel's working one, played before anything is applied.
    QCOMPARE(running.fakes.soundPlayer.played.last(), OkSound);
    QVERIFY(running.fakes.trayIcon.shown);
    QCOMPARE(running.fakes.trayIcon.lastToolTip, u"Quillbox - "_s + running.directory());
    const Settings &settings = running.program->settings();
    QVERIFY(settings.min_tray);
    QVERIFY(!settings.drag_background);
    QVERIFY(!running.form().frameOptions().dragBackground);
    QCOMPARE(settings.date_mode, 3);
    QCOMPARE(frameString(running.program->dateStrip().shownFrame()), u" 2024.1503"_s);
    QCOMPARE(c.List1->font().pointSize(), 14);
    QCOMPARE(c.Text1->font().pointSize(), 11);
    QCOMPARE(settings.font_name2, u"DejaVu Sans"_s);
    QCOMPARE(settings.font_size2, 12);
    // The list is fitted to the upper bar again, ending just above it, and as wide as the content box.
    QVERIFY(c.List1->geometry().bottom() < c.h_bar1->y());
    QCOMPARE(c.List1->width(), c.Text1->width());
    QCOMPARE(running.program->soundTable().file(SoundEvent::HideNote), u"/sounds/hide.wav"_s);
    // After OK the chosen file sits in the saved column and the working column is empty.
    QVERIFY(running.program->soundTable().file(SoundEvent::HideNote, SoundTable::Column::Working).isEmpty());

    const QByteArray ini = iniBytes();
    // Numbers are written with a space on each side, as in "date_mode= 3 ". The list font's size
    // goes under font_size and the content font's under font_size1.
    for (const QByteArray &line :
         {"\r\nmin_tray=yes\r\n"_ba, "\r\ndrag_background=no\r\n"_ba, "\r\ndate_mode= 3 \r\n"_ba,
          "\r\nfont_name2=DejaVu Sans\r\nfont_size2= 12 \r\n"_ba, "\r\nsound_file10=/sounds/hide.wav\r\n"_ba,
          "\r\nfont_size= 14 \r\n"_ba, "\r\nfont_size1= 11 \r\n"_ba})
        QVERIFY2(ini.contains(line), line.constData());

    // A second OK with the tray box unticked takes the icon away at once.
    openPanel();
    QTest::mouseClick(box(OptionBox::MinimizeToTray), Qt::LeftButton);
    QCoreApplication::processEvents();
    pressOk();
    QVERIFY(!running.fakes.trayIcon.shown);
    // Ticked again so that the restart below reads min_tray as true.
    openPanel();
    QTest::mouseClick(box(OptionBox::MinimizeToTray), Qt::LeftButton);
    QCoreApplication::processEvents();
    pressOk();

    // What was applied is what the next start reads.
    m_running.reset();
    m_running = std::make_unique<RunningProgram>(dataDirOf(*m_dir));
    QVERIFY(m_running->loaded);
    const Settings &read = m_running->program->settings();
    QVERIFY(read.min_tray);
    QVERIFY(!read.drag_background);
    QCOMPARE(read.date_mode, 3);
    QCOMPARE(read.font_name2, u"DejaVu Sans"_s);
    QCOMPARE(m_running->c().List1->font().pointSize(), 14);
    QCOMPARE(m_running->program->soundTable().file(SoundEvent::HideNote), u"/sounds/hide.wav"_s);
}

void TestOptionsPanel::cancelAbandonsEverything()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    const Form1Controls &c = running.c();
    const QByteArray before = baseline();
    const Settings settingsBefore = running.program->settings();
    const QFont listFont = c.List1->font();
    const QFont contentFont = c.Text1->font();
    const QSize listSize = c.List1->size();

    openPanel();
    // Full Screen is left out, so its notice adds nothing to the message-box requests counted
    // below.
    for (int i = 0; i < OptionBoxCount; ++i) {
        if (OptionBox(i) != OptionBox::FullScreen)
            QTest::mouseClick(box(OptionBox(i)), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QTest::mouseClick(box(OptionBox::Sound), Qt::LeftButton); // ticked again, so the sound dialog opens
    QTest::mouseClick(running.form().findChild<QRadioButton *>(u"op_date_6"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    chooseFont(FontTarget::NoteList, u"DejaVu Serif"_s, 30);
    // The queued Ok confirms restoring the default fonts, which Cancel must also undo.
    running.fakes.messageBoxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(running.form().findChild<QPushButton *>(u"op_fontdefault"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(running.fakes.messageBoxes.requests.size(), 2); // the question and "complete"
    chooseFont(FontTarget::NoteContent, u"DejaVu Serif"_s, 30);
    chooseSound(SoundEvent::OkButton, u"/sounds/other.wav"_s);
    // Cleared so the check after Cancel sees only what Cancel itself plays.
    running.fakes.soundPlayer.played.clear();

    QTest::mouseClick(c.bt_cancel, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(running.program->noteArea().panelMode(), PanelMode::Notes);
    // The saved option and files play the Cancel sound.
    QCOMPARE(running.fakes.soundPlayer.played, QStringList{CancelSound});
    // File bytes, settings, fonts, list size, the saved OK sound and the tray icon are all as
    // before, although the tray box was ticked in the panel.
    QCOMPARE(iniBytes(), before);
    QCOMPARE(running.program->settings(), settingsBefore);
    QCOMPARE(c.List1->font(), listFont);
    QCOMPARE(c.Text1->font(), contentFont);
    QCOMPARE(c.List1->size(), listSize);
    QCOMPARE(running.program->soundTable().file(SoundEvent::OkButton), OkSound);
    QVERIFY(!running.fakes.trayIcon.shown);

    // The next opening loads everything afresh.
    openPanel();
    // Reopening shows the saved state again: boxes as loaded, date choice 0, pending fonts taken
    // from the list and printing targets, and the saved OK sound copied into the working column.
    QVERIFY(!box(OptionBox::HideAtStart)->isChecked());
    QVERIFY(box(OptionBox::Sound)->isChecked());
    QVERIFY(running.form().findChild<QRadioButton *>(u"op_date_0"_s)->isChecked());
    const PendingFonts &pending = running.program->sidePanels().options().pendingFonts();
    QCOMPARE(pending[0], (PendingFont{listFont.family(), int(std::nearbyint(listFont.pointSizeF()))}));
    QCOMPARE(pending[2], (PendingFont{u"MS Sans Serif"_s, 8}));
    QCOMPARE(running.program->soundTable().file(SoundEvent::OkButton, SoundTable::Column::Working), OkSound);
    // Escape closes the panel without applying anything, as the unchanged file confirms.
    QTest::keyClick(running.form().windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(iniBytes(), before);
}

void TestOptionsPanel::panelLoadsTheSettingsWithoutRunningTheBoxRules()
{
    // The expected array follows OptionBox order 0 to 8. Loading ticks Full Screen and unticks
    // Sound without showing any message, and with sound off Change Sounds starts disabled.
    RunningProgram &running = start("sound_on=no\r\nfull_screen=yes\r\nmin_start=yes\r\ndate_mode=4\r\n");
    QVERIFY(running.loaded);
    openPanel();
    // Animation is off in the running program; hide animation and dragging are on by default.
    const std::array<bool, OptionBoxCount> expected{false, true, false, false, true,
                                                    false, true, true,  false};
    for (int i = 0; i < OptionBoxCount; ++i)
        QCOMPARE(box(OptionBox(i))->isChecked(), expected[std::size_t(i)]);
    QVERIFY(running.fakes.messageBoxes.requests.isEmpty());
    QVERIFY(!running.form().findChild<QPushButton *>(u"Command3"_s)->isEnabled());
    QVERIFY(running.form().findChild<QRadioButton *>(u"op_date_4"_s)->isChecked());
    QCOMPARE(running.form().findChild<QLabel *>(u"DLabel"_s)->text(), dateModeDescription(4));
}

void TestOptionsPanel::fullScreenNoticeUntilTheUserDeclinesIt()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    openPanel();
    // Two answers are queued for three clicks, and exactly two notices are asked for. The second
    // answer, No, is what turns full_screen1 off in the file.
    running.fakes.messageBoxes.answers = {MessageAnswer::Yes, MessageAnswer::No};
    QTest::mouseClick(box(OptionBox::FullScreen), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseClick(box(OptionBox::FullScreen), Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseClick(box(OptionBox::FullScreen), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(running.fakes.messageBoxes.requests.size(), 2);
    const MessageBoxRequest &notice = running.fakes.messageBoxes.requests.first();
    QCOMPARE(notice.title, u"Quillbox: Options"_s);
    QCOMPARE(notice.text, FullScreenNotice);
    QCOMPARE(notice.icon, MessageIcon::Information);
    QCOMPARE(notice.buttons, MessageButtons::YesNo);
    const bool fullScreenLayout = running.form().isFullScreenLayout();
    pressOk();
    // The layout changes only at the next start.
    QCOMPARE(running.form().isFullScreenLayout(), fullScreenLayout);
    const QByteArray ini = iniBytes();
    // full_screen1 is written directly after full_screen, so both lines are matched together.
    QVERIFY(ini.contains("\r\nfull_screen=yes\r\nfull_screen1=no\r\n"));

    m_running.reset();
    m_running = std::make_unique<RunningProgram>(dataDirOf(*m_dir));
    QVERIFY(m_running->loaded);
    // After the restart the notice is off, so ticking the box asks nothing.
    QVERIFY(!m_running->program->settings().full_screen1);
    openPanel();
    QTest::mouseClick(box(OptionBox::FullScreen), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(m_running->fakes.messageBoxes.requests.isEmpty());
}

void TestOptionsPanel::changeSoundsFollowsTheSoundEffectBox()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    openPanel();
    auto *changeSounds = running.form().findChild<QPushButton *>(u"Command3"_s);
    // The & makes Alt+H the button's mnemonic.
    QCOMPARE(changeSounds->text(), u"C&hange Sounds"_s);
    QVERIFY(changeSounds->isEnabled());
    QTest::mouseClick(box(OptionBox::Sound), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!changeSounds->isEnabled());
    // A click on the disabled button opens no dialog.
    QTest::mouseClick(changeSounds, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activeModalWidget());
    // Space on the box ticks it again, just as a mouse click would.
    QTest::keyClick(box(OptionBox::Sound), Qt::Key_Space);
    QCoreApplication::processEvents();
    QVERIFY(changeSounds->isEnabled());
    answerModal<SndForm>([changeSounds] { QTest::mouseClick(changeSounds, Qt::LeftButton); },
                         [](SndForm &) {});

    // Tab leads from the box to the button and then on to the box below it.
    running.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&running.form()));
    box(OptionBox::Sound)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box(OptionBox::Sound)->hasFocus());
    QTest::keyClick(box(OptionBox::Sound), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), changeSounds);
    QTest::keyClick(changeSounds, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), box(OptionBox::FullScreen));
}

void TestOptionsPanel::okSoundFollowsTheTickedBoxNotTheSavedOption()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    openPanel();
    // Opening the panel plays the option sound from the file start wrote.
    QCOMPARE(running.fakes.soundPlayer.played.last(), OptionSound);
    QTest::mouseClick(box(OptionBox::Sound), Qt::LeftButton);
    QCoreApplication::processEvents();
    running.fakes.soundPlayer.played.clear();
    pressOk();
    // With the box unticked, OK plays nothing and saves sound_on as off.
    QVERIFY(running.fakes.soundPlayer.played.isEmpty());
    QVERIFY(!running.program->settings().sound_on);

    // Ticked again while the saved option is off: OK plays the panel's OK sound.
    openPanel();
    QTest::mouseClick(box(OptionBox::Sound), Qt::LeftButton);
    QCoreApplication::processEvents();
    pressOk();
    QCOMPARE(running.fakes.soundPlayer.played, QStringList{OkSound});
}

void TestOptionsPanel::dateChoicesShowTheirDescriptionsOnly()
{
    RunningProgram &running = start("date_mode=1\r\n");
    QVERIFY(running.loaded);
    openPanel();
    auto *description = running.form().findChild<QLabel *>(u"DLabel"_s);
    QCOMPARE(description->text(), dateModeDescription(1));
    // Each of the seven choices shows its caption and, once clicked, its description, while
    // date_mode stays 1 because only OK applies it.
    for (int i = 0; i < 7; ++i) {
        auto *choice = running.form().findChild<QRadioButton *>(u"op_date_%1"_s.arg(i));
        QCOMPARE(choice->text(), dateModeCaption(i));
        QTest::mouseClick(choice, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(description->text(), dateModeDescription(i));
        QCOMPARE(running.program->settings().date_mode, 1);
    }
}

// Without a tray the box cannot do what it says: the user hears so at the first tick of the run, and
// the window minimizes to the taskbar. The choice itself is kept, for a desktop that has a tray.
void TestOptionsPanel::aTrayWantedWhereThereIsNoneIsExplainedOnce()
{
    // trayAvailable false gives the program a desktop without a tray.
    RunningProgram &running = start("sound_on=yes\r\n", {.trayAvailable = false});
    QVERIFY(running.loaded);
    openPanel();
    // The clicks tick, untick and tick again, yet the message is shown once.
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(box(OptionBox::MinimizeToTray), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QCOMPARE(running.fakes.messageBoxes.requests.size(), 1);
    const MessageBoxRequest &told = running.fakes.messageBoxes.requests.first();
    QCOMPARE(told.title, u"Quillbox: Options"_s);
    QCOMPARE(told.text, u"This desktop has no notification area (system tray) to put the Quillbox icon in. "
                        "Quillbox will minimize to the taskbar instead."_s);
    QCOMPARE(told.icon, MessageIcon::Information);
    QCOMPARE(told.buttons, MessageButtons::Ok);
    // OK keeps min_tray true but shows no icon.
    pressOk();
    QVERIFY(running.program->settings().min_tray);
    QVERIFY(!running.fakes.trayIcon.shown);

    openPanel();
    // Two more clicks in a second opening ask nothing further: one message per run.
    QTest::mouseClick(box(OptionBox::MinimizeToTray), Qt::LeftButton);
    QTest::mouseClick(box(OptionBox::MinimizeToTray), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(running.fakes.messageBoxes.requests.size(), 1);
}

void TestOptionsPanel::okLeavesTheNoteListAboveTheBar_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("normal layout") << "full_screen=no\r\n"_ba;
    QTest::newRow("full-screen layout") << "full_screen=yes\r\n"_ba;
}

// The list's last row and its scroll bar's lower arrow stay in sight: OK, which fits the list again
// for a new font, fits it as the start did.
void TestOptionsPanel::okLeavesTheNoteListAboveTheBar()
{
    QFETCH(QByteArray, options);
    RunningProgram &running = start(options);
    QVERIFY(running.loaded);
    const Form1Controls &c = running.c();
    const QRect atStart = c.List1->geometry();
    // Checked at start first, so the OK checks below compare against a list that already ends
    // above the bar.
    QVERIFY(atStart.bottom() < c.h_bar1->y());
    QCOMPARE(atStart.width(), c.Text1->width());

    openPanel();
    pressOk();
    // An OK with nothing changed leaves the geometry exactly the same.
    QCOMPARE(c.List1->geometry(), atStart);

    // A larger list font changes nothing of the list's place either.
    openPanel();
    // Keeps the family and raises only the size, to 20.
    chooseFont(FontTarget::NoteList, c.List1->font().family(), 20);
    pressOk();
    QCOMPARE(c.List1->font().pointSize(), 20);
    QCOMPARE(c.List1->geometry(), atStart);
}

// The panel hides the note list on opening, and its own controls on closing: the keyboard focus
// moves with them to a control the window shows, as a keyboard focus that is drawn.
void TestOptionsPanel::theFocusLeavesControlsThePanelHides()
{
    RunningProgram &running = start();
    QVERIFY(running.loaded);
    Form1 &form = running.form();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const Form1Controls &c = running.c();
    c.List1->setFocus(Qt::ShortcutFocusReason);
    QCOMPARE(QApplication::focusWidget(), c.List1);

    // Alt+O is sent to the window as the keyboard shortcut that opens the options panel.
    QTest::keyClick(form.windowHandle(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(running.program->noteArea().panelMode(), PanelMode::Options);
    // busy() is true during the panel transition, so focus is checked only after it ends.
    QTRY_VERIFY(!running.program->noteArea().busy());
    // Focus moves to the first box, and WA_KeyboardFocusChange marks the change as made by
    // keyboard, so the focus is drawn.
    QCOMPARE(QApplication::focusWidget(), box(OptionBox::Animation));
    QVERIFY(form.testAttribute(Qt::WA_KeyboardFocusChange));

    // The last date choice, one of the controls the panel hides on closing, holds the focus when
    // Escape is pressed.
    auto *randomDigits =
        form.findChild<QRadioButton *>(u"op_date_%1"_s.arg(OptionControls::DateChoiceCount - 1));
    QVERIFY(randomDigits);
    randomDigits->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    QTRY_COMPARE(running.program->noteArea().panelMode(), PanelMode::Notes);
    QTRY_VERIFY(!running.program->noteArea().busy());
    // The focus must land on a visible widget; the object name in the failure message shows which
    // one it was otherwise.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
    QCOMPARE(focus, c.List1);
}

QTEST_MAIN(TestOptionsPanel)
#include "tst_optionspanel.moc"
