#include "core/settings/applysettings.h"
#include "core/settings/writesettings.h"
#include "settingstestsupport.h"
#include "smalldisk.h"

#include <QTest>

namespace {

const QString Ini = QStringLiteral("quillbox.ini");

NoteCollection notesNamed(const QStringList &fileBaseNames)
{
    NoteCollection notes;
    for (const QString &name : fileBaseNames) {
        NoteRecord record;
        record.fileBaseName = name;
        notes.append(record);
    }
    return notes;
}

Settings sampleSettings()
{
    Settings s;
    s.sound_on = true;
    s.full_screen1 = true;
    s.last_location = true;
    s.last_x = 1234;
    s.last_y = -60;
    s.hide_ani = true;
    s.drag_background = true;
    s.date_mode = 3;
    s.font_name = QStringLiteral("DejaVu Sans");
    s.font_size = 10;
    s.font_name1 = QStringLiteral("Liberation Serif");
    s.font_size1 = 12;
    s.font_name2 = QStringLiteral("Courier");
    s.font_size2 = 10;
    s.sound_file[0] = QStringLiteral("/s/a.wav");
    s.sound_file[15] = QStringLiteral("/home/u/Mus ik/start \u00E9.wav");
    s.sort_mode = 12;
    return s;
}

WindowState windowOf(const Settings &s)
{
    return {double(s.last_x),
            double(s.last_y),
            {s.font_name, double(s.font_size)},
            {s.font_name1, double(s.font_size1)}};
}

FontSources offeringEveryFont()
{
    FontSources fonts;
    fonts.screenHasFont = [](const QString &) { return true; };
    fonts.printerHasFont = [](const QString &) { return true; };
    return fonts;
}

} // namespace

// Writing the settings file: its exact bytes, what survives a write and read back, and that a failed
// write leaves the old file whole.
class TestWriteSettings final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesExactLines();
    void leavesPositionOutWhenNotKept();
    void writesLineBreakValuesEmpty();
    void readsBackWhatItWrote();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
};

void TestWriteSettings::writesExactLines()
{
    DataDirectory dir;
    const Settings settings = sampleSettings();
    const WindowState window{
        1234.5, -60, {QStringLiteral("DejaVu Sans"), 9.75}, {QStringLiteral("Liberation Serif"), 12}};
    const NoteCollection notes = notesNamed({QStringLiteral("quil0002"), QStringLiteral("quil0001")});

    const WriteResult result = WriteSettingsFile(settings, notes, dir.path(), window);
    QVERIFY2(result.ok, qPrintable(result.error));

    QByteArray expected = "-- Please do not edit this ini file.\r\n"
                          "-- This file is used for " +
                          dir.path().toUtf8() +
                          "quillbox.\r\n"
                          "\r\n"
                          "[Options]\r\n"
                          "sound_on=yes\r\n"
                          "ani_on=no\r\n"
                          "full_screen=no\r\n"
                          "full_screen1=yes\r\n"
                          "last_location=yes\r\n"
                          "last_x= 1234.5 \r\n"
                          "last_y=-60 \r\n"
                          "min_tray=no\r\n"
                          "min_start=no\r\n"
                          "hide_ani=yes\r\n"
                          "hide_start=no\r\n"
                          "drag_background=yes\r\n"
                          "auto_lock=no\r\n"
                          "border=yes\r\n"
                          "date_mode= 3 \r\n"
                          "font_name=DejaVu Sans\r\n"
                          "font_size= 9.75 \r\n"
                          "font_name1=Liberation Serif\r\n"
                          "font_size1= 12 \r\n"
                          "font_name2=Courier\r\n"
                          "font_size2= 10 \r\n"
                          "spell_check=yes\r\n"
                          "\r\n"
                          "[Sound Events]\r\n"
                          "sound_file10=/s/a.wav\r\n";
    for (int key = 11; key <= 24; ++key)
        expected += "sound_file" + QByteArray::number(key) + "=\r\n";
    expected += "sound_file25=/home/u/Mus ik/start \xC3\xA9.wav\r\n"
                "sound_file26=\r\n"
                "\r\n"
                "[Notes]\r\n"
                "sort_mode= 12 \r\n"
                "note_filename=quil0002\r\n"
                "note_filename=quil0001\r\n";
    QCOMPARE(dir.read(Ini), expected);
    QCOMPARE(QFileInfo(dir.file(Ini)).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
}

void TestWriteSettings::leavesPositionOutWhenNotKept()
{
    DataDirectory dir;
    Settings settings = sampleSettings();
    settings.last_location = false;
    QVERIFY(WriteSettingsFile(settings, {}, dir.path(), windowOf(settings)).ok);

    const QByteArray bytes = dir.read(Ini);
    QVERIFY(bytes.contains("\r\nlast_location=no\r\nmin_tray=no\r\n"));
    QVERIFY(!bytes.contains("last_x"));
    QVERIFY(!bytes.contains("last_y"));

    Settings back;
    NoteCollection notes;
    ApplySettings(back, notes, dir.path(), offeringEveryFont());
    QCOMPARE(back.last_x, 0);
    QCOMPARE(back.last_y, 0);
}

// A value with a line break cannot be stored on one line; written as it is, it would forge lines.
void TestWriteSettings::writesLineBreakValuesEmpty()
{
    DataDirectory dir;
    Settings settings = sampleSettings();
    settings.font_name2 = QStringLiteral("Courier\r\n[Options]");
    settings.sound_file[1] = QStringLiteral("/s/x\nnote_filename=quil0001");
    WindowState window = windowOf(settings);
    window.listFont.name = QStringLiteral("Sans\rborder=no");
    const QByteArray bytes =
        settingsFileBytes(settings, {}, QStringLiteral("/x\nnote_filename=quil0001/"), window);
    dir.put(Ini, bytes);
    dir.put(QStringLiteral("quil0001.nte"), "q01001\r\n");

    QVERIFY(
        bytes.startsWith("-- Please do not edit this ini file.\r\n-- This file is used for quillbox.\r\n"));
    QVERIFY(bytes.contains("\r\nfont_name=\r\n"));
    QVERIFY(bytes.contains("\r\nfont_name2=\r\n"));
    QVERIFY(bytes.contains("\r\nsound_file11=\r\n"));
    QCOMPARE(bytes.count("\r\n"), 48);
    QCOMPARE(bytes.count('\r'), 48);
    QCOMPARE(bytes.count('\n'), 48);

    Settings back;
    NoteCollection notes;
    ApplySettings(back, notes, dir.path(), offeringEveryFont());
    QVERIFY(back.border);
    QVERIFY(notes.isEmpty());
}

void TestWriteSettings::readsBackWhatItWrote()
{
    DataDirectory dir;
    Settings settings = sampleSettings();
    settings.font_name = QStringLiteral("[Notes]");
    settings.font_name1 = QStringLiteral("Caf\u00E9 \u20AC ; = x");
    settings.sound_file[3] = QString::fromUtf16(u"/s/nul\0here.wav", 15);
    settings.sound_file[4] = QStringLiteral("\"/s/quoted.wav\"");
    settings.sound_file[16] = QStringLiteral("/s/") + QString(2000, QLatin1Char('y'));
    const QStringList names{QStringLiteral("quil0003"), QStringLiteral("quil0001"),
                            QStringLiteral("quilabcd")};
    for (const QString &name : names)
        dir.put(name + QStringLiteral(".nte"), "q01001\r\n");
    QVERIFY(WriteSettingsFile(settings, notesNamed(names), dir.path(), windowOf(settings)).ok);

    Settings back;
    NoteCollection notes;
    QCOMPARE(ApplySettings(back, notes, dir.path(), offeringEveryFont()).outcome,
             SettingsLoad::Outcome::Read);
    QCOMPARE(back.sound_file, settings.sound_file);
    QCOMPARE(back, settings);
    QCOMPARE(notes.records(), notesNamed(names).records());
}

void TestWriteSettings::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("full disk") << false;
    QTest::newRow("read-only disk") << true;
}

void TestWriteSettings::failedWriteKeepsOldFile()
{
    QFETCH(bool, readOnly);

    DataDirectory dir;
    const SmallDisk mount(dir.path());
    if (!mount.mounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + mount.failure()));

    const Settings settings = sampleSettings();
    QVERIFY(WriteSettingsFile(settings, {}, dir.path(), windowOf(settings)).ok);
    const QByteArray old = dir.read(Ini);
    QVERIFY(readOnly ? mount.makeReadOnly() : mount.fill());

    QStringList many;
    for (int i = 0; i < NoteCollection::MaxNotes; ++i)
        many.append(QStringLiteral("quil%1").arg(i, 4, 10, QLatin1Char('0')));
    Settings changed = settings;
    changed.date_mode = 5;
    const WriteResult result = WriteSettingsFile(changed, notesNamed(many), dir.path(), windowOf(changed));

    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(dir.read(Ini), old);
    const QStringList files = readOnly ? QStringList{Ini} : QStringList{QStringLiteral("filler"), Ini};
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), files);
}

QTEST_GUILESS_MAIN(TestWriteSettings)
#include "tst_writesettings.moc"
