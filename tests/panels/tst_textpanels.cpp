/*
 * Checks that the quick-help and about panels show their whole text from the top each time they
 * open, play their configured sound, and leave the text box empty when ok closes them. init writes
 * a settings file with sound on and a sound file for each panel before any program starts. Each
 * run then starts the program on that directory, opens and closes the panel twice, and compares
 * about1 with the text functions' output.
 */
#include "core/panels/paneltexts.h"
#include "runningprogram.h"
#include "ui/panels/sidepanels.h"
#include "ui/skin/picturebutton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>

using namespace Qt::StringLiterals;

class TestTextPanels final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void panelShowsItsTextWholeFromTheBeginning_data();
    void panelShowsItsTextWholeFromTheBeginning();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RunningProgram> m_running;
};

void TestTextPanels::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QFile settings(dataDirOf(*m_dir) + u"quillbox.ini"_s);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The file closes when settings leaves scope at the end of init, before the test starts the
    // program.
    settings.write("[Options]\r\nsound_on=yes\r\n[Sound Events]\r\nsound_file13=/sounds/help.wav\r\n"
                   "sound_file14=/sounds/about.wav\r\n");
}

void TestTextPanels::cleanup()
{
    m_running.reset();
}

void TestTextPanels::panelShowsItsTextWholeFromTheBeginning_data()
{
    QTest::addColumn<bool>("help");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sound");
    // Each row gives the panel's expected text and the sound its button click should play.
    QTest::newRow("quick help") << true << quickHelpText() << u"/sounds/help.wav"_s;
    QTest::newRow("about") << false << aboutText() << u"/sounds/about.wav"_s;
}

void TestTextPanels::panelShowsItsTextWholeFromTheBeginning()
{
    QFETCH(bool, help);
    QFETCH(QString, text);
    QFETCH(QString, sound);
    m_running = std::make_unique<RunningProgram>(dataDirOf(*m_dir));
    RunningProgram &running = *m_running;
    QVERIFY(running.loaded);
    PictureButton *button = help ? running.c().bt_help : running.c().bt_about;
    QPlainTextEdit &about1 = running.program->sidePanels().textPanels().textBox();
    QCOMPARE(about1.objectName(), u"about1"_s);
    QVERIFY(about1.isReadOnly());

    // Opens twice, so the second opening must start from the top again after the first was
    // scrolled to its end.
    for (int opening = 0; opening < 2; ++opening) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(running.fakes.soundPlayer.played.last(), sound);
        QVERIFY(about1.isVisible());
        QCOMPARE(about1.geometry(), running.c().space1->geometry());
        // The box holds the text with each CRLF turned into LF.
        QCOMPARE(about1.toPlainText(), QString(text).replace(u"\r\n"_s, u"\n"_s));
        // Both the scroll bar and the cursor are at 0 on every opening.
        QCOMPARE(about1.verticalScrollBar()->value(), 0);
        QCOMPARE(about1.textCursor().position(), 0);
        if (help) {
            // Longer than the box: the user scrolls to the rest.
            QVERIFY(about1.verticalScrollBar()->maximum() > 0);
            // Scrolls to the end so the second opening proves the position is reset.
            about1.verticalScrollBar()->setValue(about1.verticalScrollBar()->maximum());
        }
        QTest::mouseClick(running.c().bt_ok, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(about1.isHidden());
        // Closing empties the box as well as hiding it.
        QVERIFY(about1.toPlainText().isEmpty());
        QCOMPARE(running.program->noteArea().panelMode(), PanelMode::Notes);
    }
}

QTEST_MAIN(TestTextPanels)
#include "tst_textpanels.moc"
