#include "core/settings/applysettings.h"
#include "core/settings/writesettings.h"
#include "core/store/notedirectory.h"
#include "settingstestsupport.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString Ini = QStringLiteral("quillbox.ini");

FontSources testFonts()
{
    FontSources fonts;
    fonts.screenHasFont = [](const QString &name) {
        return name.compare(QLatin1String("DejaVu Sans"), Qt::CaseInsensitive) == 0;
    };
    fonts.printerHasFont = [](const QString &name) { return name == QLatin1String("Courier"); };
    fonts.listFont = {QStringLiteral("List Own"), 9.0};
    fonts.contentFont = {QStringLiteral("Content Own"), 9.75};
    return fonts;
}

// What an empty settings file reads as with testFonts().
Settings readDefaults()
{
    Settings s;
    s.ani_on = true;
    s.full_screen1 = true;
    s.hide_ani = true;
    s.drag_background = true;
    s.auto_lock = true;
    s.font_name = QStringLiteral("List Own");
    s.font_size = 9;
    s.font_name1 = QStringLiteral("Content Own");
    s.font_size1 = 10;
    return s;
}

QStringList names(const NoteCollection &notes)
{
    QStringList result;
    for (const NoteRecord &record : notes.records())
        result.append(record.fileBaseName);
    return result;
}

void putNoteFiles(const DataDirectory &dir, const QStringList &fileBaseNames)
{
    for (const QString &name : fileBaseNames)
        dir.put(name + QStringLiteral(".nte"), "q01001\r\n");
}

} // namespace

using SettingsChange = std::function<void(Settings &)>;
Q_DECLARE_METATYPE(SettingsChange)

// Reading the settings file at start: every value with its default and limits, the note lines, and
// the outcome for a missing, odd or unreadable file.
class TestApplySettings final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshDirectoryGetsDefaultFile();
    void readsValues_data();
    void readsValues();
    void collectsNoteLines_data();
    void collectsNoteLines();
    void takesFirstFourHundredNotes();
    void survivesTenThousandNoteLines();
    void survivesBinaryGarbage();
    void leavesUnreadableFileAlone_data();
    void leavesUnreadableFileAlone();
    void reportsFailedCreation();
    void refusesLinkedSettingsFile_data();
    void refusesLinkedSettingsFile();
    void linesOfOtherVersionsSurviveAWrite();
};

void TestApplySettings::freshDirectoryGetsDefaultFile()
{
    DataDirectory dir;
    Settings settings;
    NoteCollection notes;
    notes.append(NoteRecord{QStringLiteral("quil0001"), {}, {}, {}, false, {}});

    const SettingsLoad load = ApplySettings(settings, notes, dir.path(), testFonts());

    QCOMPARE(load.outcome, SettingsLoad::Outcome::Created);
    QCOMPARE(settings, readDefaults());
    QVERIFY(notes.isEmpty());
    QByteArray expected = "-- Please do not edit this ini file.\r\n"
                          "-- This file is used for " +
                          dir.path().toUtf8() +
                          "quillbox.\r\n"
                          "\r\n"
                          "[Options]\r\n"
                          "sound_on=no\r\n"
                          "ani_on=yes\r\n"
                          "full_screen=no\r\n"
                          "full_screen1=yes\r\n"
                          "last_location=no\r\n"
                          "min_tray=no\r\n"
                          "min_start=no\r\n"
                          "hide_ani=yes\r\n"
                          "hide_start=no\r\n"
                          "drag_background=yes\r\n"
                          "auto_lock=yes\r\n"
                          "border=yes\r\n"
                          "date_mode= 0 \r\n"
                          "font_name=List Own\r\n"
                          "font_size= 9 \r\n"
                          "font_name1=Content Own\r\n"
                          "font_size1= 10 \r\n"
                          "font_name2=MS Sans Serif\r\n"
                          "font_size2= 8 \r\n"
                          "spell_check=yes\r\n"
                          "\r\n"
                          "[Sound Events]\r\n";
    for (int key = 10; key <= 26; ++key)
        expected += "sound_file" + QByteArray::number(key) + "=\r\n";
    expected += "\r\n[Notes]\r\nsort_mode= 0 \r\n";
    QCOMPARE(dir.read(Ini), expected);

    // A second start reads the file it made and changes nothing.
    Settings again;
    QCOMPARE(ApplySettings(again, notes, dir.path(), testFonts()).outcome, SettingsLoad::Outcome::Read);
    QCOMPARE(again, settings);
    QCOMPARE(dir.read(Ini), expected);
}

void TestApplySettings::readsValues_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<SettingsChange>("change");

    auto row = [](const char *name, const QByteArray &lines, const SettingsChange &change) {
        QTest::newRow(name) << lines << change;
    };
    row("empty file", "", [](Settings &) {});
    row("every boolean flipped",
        "[Options]\nsound_on=yes\nani_on=no\nfull_screen=yes\nfull_screen1=no\nlast_location=yes\nmin_tray="
        "yes\n"
        "min_start=yes\nhide_ani=no\nhide_start=yes\ndrag_background=no\nauto_lock=no\nborder=no\n",
        [](Settings &s) {
            s.sound_on = s.full_screen = s.last_location = s.min_tray = s.min_start = s.hide_start = true;
            s.ani_on = s.full_screen1 = s.hide_ani = s.drag_background = s.auto_lock = s.border = false;
        });
    row("YES reads as true", "[Options]\nsound_on=YES\n", [](Settings &s) { s.sound_on = true; });
    row("true and numbers", "[Options]\nsound_on=True\nhide_ani=0\nmin_tray=-1\n", [](Settings &s) {
        s.sound_on = s.min_tray = true;
        s.hide_ani = false;
    });
    row("maybe keeps the start values", "[Options]\nani_on=maybe\nborder=maybe\n",
        [](Settings &s) { s.ani_on = false; });
    row("spelling turned off", "[Options]\nspell_check=no\n", [](Settings &s) { s.spell_check = false; });
    row("a key of a newer version is kept", "[Options]\nspell_check=no\nspell_language=fr\n",
        [](Settings &s) {
            s.spell_check = false;
            s.keptLines = {{u"options"_s, u"spell_language=fr"_s}};
        });
    row("date_mode in range", "[Options]\ndate_mode= 6 \n", [](Settings &s) { s.date_mode = 6; });
    row("date_mode rounded", "[Options]\ndate_mode=2.5\n", [](Settings &s) { s.date_mode = 2; });
    row("date_mode 9", "[Options]\ndate_mode=9\n", [](Settings &) {});
    row("date_mode negative", "[Options]\ndate_mode=-1\n", [](Settings &) {});
    row("positions", "[Options]\nlast_x= 1200.5 \nlast_y=-300\n", [](Settings &s) {
        s.last_x = 1200;
        s.last_y = -300;
    });
    row("position beyond 16 bits", "[Options]\nlast_x=40000\nlast_y=x\n", [](Settings &) {});
    row("font sizes clamped", "[Options]\nfont_size=80\nfont_size1=2\nfont_size2=-3\n", [](Settings &s) {
        s.font_size = 55;
        s.font_size1 = 4;
        s.font_size2 = 4;
    });
    row("font size 9.75", "[Options]\nfont_size=9.75\nfont_size2=55.4\n", [](Settings &s) {
        s.font_size = 10;
        s.font_size2 = 55;
    });
    row("font sizes not converting", "[Options]\nfont_size=big\nfont_size1=70000\nfont_size2=x\n",
        [](Settings &) {});
    row("offered fonts", "[Options]\nfont_name=  dejavu sans \nfont_name1=DejaVu Sans\nfont_name2= Courier\n",
        [](Settings &s) {
            s.font_name = QStringLiteral("dejavu sans");
            s.font_name1 = QStringLiteral("DejaVu Sans");
            s.font_name2 = QStringLiteral("Courier");
        });
    row("foundry tags dropped", "[Options]\nfont_name=DejaVu Sans [UKWN]\nfont_name2=Courier [urw]\n",
        [](Settings &s) {
            s.font_name = QStringLiteral("DejaVu Sans");
            s.font_name2 = QStringLiteral("Courier");
        });
    row("fonts not offered", "[Options]\nfont_name=Courier\nfont_name1=Nope\nfont_name2=DejaVu Sans\n",
        [](Settings &) {});
    row("sound files",
        "[Sound Events]\nsound_file10=/s/start.wav\nsound_file26= /s/b c.ogg \nsound_file27=/x\n",
        [](Settings &s) {
            s.sound_file[0] = QStringLiteral("/s/start.wav");
            s.sound_file[16] = QStringLiteral("/s/b c.ogg");
            s.keptLines = {{u"sound events"_s, u"sound_file27=/x"_s}};
        });
    row("sort_mode", "[Notes]\nsort_mode= 12 \n", [](Settings &s) { s.sort_mode = 12; });
    row("sort_mode 9000", "[Notes]\nsort_mode=9000\n", [](Settings &s) { s.sort_mode = 9000; });
    row("sort_mode 9001", "[Notes]\nsort_mode=9001\n", [](Settings &) {});
    row("sort_mode -5", "[Notes]\nsort_mode=-5\n", [](Settings &) {});
    // Not read, and kept where they stand.
    row("keys in the wrong section", "[Notes]\nsound_on=yes\nsound_file10=/a\n[Options]\nsort_mode=3\n",
        [](Settings &s) {
            s.keptLines = {{u"notes"_s, u"sound_on=yes"_s},
                           {u"notes"_s, u"sound_file10=/a"_s},
                           {u"options"_s, u"sort_mode=3"_s}};
        });
    row("last_x without last_location", "[Options]\nlast_location=no\nlast_x=100\n",
        [](Settings &s) { s.last_x = 100; });
}

void TestApplySettings::readsValues()
{
    QFETCH(QByteArray, lines);
    QFETCH(SettingsChange, change);

    DataDirectory dir;
    dir.put(Ini, lines);
    Settings settings;
    NoteCollection notes;
    QCOMPARE(ApplySettings(settings, notes, dir.path(), testFonts()).outcome, SettingsLoad::Outcome::Read);

    Settings expected = readDefaults();
    change(expected);
    QCOMPARE(settings, expected);
    QCOMPARE(dir.read(Ini), lines);
}

void TestApplySettings::collectsNoteLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("noteFiles");
    QTest::addColumn<QStringList>("expected");

    const QStringList one{QStringLiteral("quil0001")};
    const QStringList two{QStringLiteral("quil0001"), QStringLiteral("quil0002")};
    QTest::newRow("in file order") << QByteArray(
                                          "[Notes]\r\nnote_filename=quil0002\r\nnote_filename=quil0001\r\n")
                                   << two
                                   << QStringList{QStringLiteral("quil0002"), QStringLiteral("quil0001")};
    QTest::newRow("capitals and spaces") << QByteArray("  NOTE_FILENAME = QUIL0001  \r\n") << one << one;
    QTest::newRow("spaces inside the name") << QByteArray("note_filename=quil 00 01\r\n") << one << one;
    QTest::newRow("anywhere in the file")
        << QByteArray("note_filename=quil0001\r\n[Options]\r\n") << one << one;
    QTest::newRow("LF line ends") << QByteArray("[Notes]\nnote_filename=quil0001\nnote_filename=quil0002")
                                  << two << two;
    QTest::newRow("CR line ends") << QByteArray("[Notes]\rnote_filename=quil0001\rnote_filename=quil0002\r")
                                  << two << two;
    QTest::newRow("among Windows-1252 text")
        << QByteArray("font_name=Caf\xE9\r\nnote_filename=quil0001\r\n") << one << one;
    QTest::newRow("duplicate counts once, first place")
        << QByteArray("note_filename=quil0002\r\nnote_filename=quil0001\r\nnote_filename=QUIL0002\r\n") << two
        << QStringList{QStringLiteral("quil0002"), QStringLiteral("quil0001")};
    QTest::newRow("letters in the name")
        << QByteArray("note_filename=quilAbC9\r\n") << QStringList{QStringLiteral("quilabc9")}
        << QStringList{QStringLiteral("quilabc9")};
    QTest::newRow("six-character name")
        << QByteArray("note_filename=quil01\r\n") << QStringList{QStringLiteral("quil01")} << QStringList();
    QTest::newRow("nine-character name")
        << QByteArray("note_filename=quil00011\r\n")
        << QStringList{QStringLiteral("quil00011"), QStringLiteral("quil0001")} << QStringList();
    QTest::newRow("other prefix") << QByteArray("note_filename=note0001\r\nnote_file=quil00001\r\n")
                                  << QStringList{QStringLiteral("note0001")} << QStringList();
    QTest::newRow("tab inside") << QByteArray("note_filename=quil\t001\r\n")
                                << QStringList{QStringLiteral("quil\t001")} << QStringList();
    QTest::newRow("note file missing")
        << QByteArray("note_filename=quil0003\r\nnote_filename=quil0001\r\n") << one << one;
    QTest::newRow("file name differs in case") << QByteArray("note_filename=quil000a\r\n")
                                               << QStringList{QStringLiteral("QUIL000A")} << QStringList();
    QTest::newRow("punctuation in the name")
        << QByteArray("note_filename=quil-001\r\nnote_filename=quil.001\r\n")
        << QStringList{QStringLiteral("quil-001"), QStringLiteral("quil.001")} << QStringList();
    QTest::newRow("non-ASCII letter") << QByteArray("note_filename=quil\xC3\xA9"
                                                    "001\r\n")
                                      << QStringList{QStringLiteral("quil\u00E9001")} << QStringList();
    const QString syncthing = QStringLiteral("quil0001.sync-conflict-20261214-101500-ABCDEFG");
    const QString nextcloud = QStringLiteral("quil0001 (conflicted copy 2026-12-14 101500)");
    QTest::newRow("conflict copies, as written")
        << QByteArray("note_filename=quil0001.sync-conflict-20261214-101500-ABCDEFG\r\n"
                      "note_filename = quil0001 (conflicted copy 2026-12-14 101500) \r\n")
        << QStringList{syncthing, nextcloud} << QStringList{syncthing, nextcloud};
    QTest::newRow("conflict copy in other case")
        << QByteArray("note_filename=QUIL0001.SYNC-CONFLICT-20261214-101500-ABCDEFG\r\n")
        << QStringList{syncthing} << QStringList();
    QTest::newRow("conflict mark leading elsewhere")
        << QByteArray("note_filename=quil0001.sync-conflict-/../x\r\nnote_filename=quil0001 (conflicted copy "
                      "../x)\r\n")
        << QStringList{syncthing} << QStringList();
}

void TestApplySettings::collectsNoteLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, noteFiles);
    QFETCH(QStringList, expected);

    DataDirectory dir;
    dir.put(Ini, file);
    putNoteFiles(dir, noteFiles);
    Settings settings;
    NoteCollection notes;
    QCOMPARE(ApplySettings(settings, notes, dir.path(), testFonts()).outcome, SettingsLoad::Outcome::Read);
    QCOMPARE(names(notes), expected);
    // The start looks the names up in its one scan of the directory instead, to the same result.
    const NoteDirectoryListing present = scanNoteDirectory(dir.path());
    QCOMPARE(ApplySettings(settings, notes, dir.path(), testFonts(), &present).outcome,
             SettingsLoad::Outcome::Read);
    QCOMPARE(names(notes), expected);
}

void TestApplySettings::takesFirstFourHundredNotes()
{
    DataDirectory dir;
    QStringList all;
    QByteArray file = "[Notes]\r\nsort_mode= 0 \r\n";
    for (int i = 404; i >= 0; --i) {
        all.append(QStringLiteral("quil%1").arg(i, 4, 10, QLatin1Char('0')));
        file += "note_filename=" + all.last().toUtf8() + "\r\n";
    }
    dir.put(Ini, file);
    putNoteFiles(dir, all);

    Settings settings;
    NoteCollection notes;
    ApplySettings(settings, notes, dir.path(), testFonts());
    QCOMPARE(names(notes), all.first(NoteCollection::MaxNotes));
}

// A note name that escapes the data directory, a note file that is a directory: neither is a note.
void TestApplySettings::survivesTenThousandNoteLines()
{
    DataDirectory dir;
    QStringList existing;
    for (int i = 0; i < 450; i += 2)
        existing.append(QStringLiteral("quil%1").arg(i, 4, 10, QLatin1Char('0')));
    putNoteFiles(dir, existing);
    QVERIFY(QDir().mkpath(dir.file(QStringLiteral("quil/.."))));
    dir.put(QStringLiteral(".nte"), "q01001\r\n");
    QVERIFY(QDir().mkdir(dir.file(QStringLiteral("quil9999.nte"))));

    // Ten thousand lines: every name below 450 three times, names of other lengths, and the odd ones.
    QByteArray file = "[Notes]\r\nnote_filename=quil/../\r\nnote_filename=quil9999\r\n";
    QStringList expected;
    for (int line = 0; line < 9998; ++line) {
        const int n = line % 450;
        switch (line / 450 % 4) {
        case 0:
        case 1:
        case 2:
            file += "note_filename=quil" + QByteArray::number(n).rightJustified(4, '0') + "\r\n";
            break;
        default:
            file += "note_filename=quil" + QByteArray::number(n) + "\r\n";
        }
        const QString name = QStringLiteral("quil%1").arg(n, 4, 10, QLatin1Char('0'));
        if (line < 450 && existing.contains(name))
            expected.append(name);
    }
    dir.put(Ini, file);

    Settings settings;
    NoteCollection notes;
    QCOMPARE(ApplySettings(settings, notes, dir.path(), testFonts()).outcome, SettingsLoad::Outcome::Read);
    QCOMPARE(names(notes), expected);
    QCOMPARE(dir.read(Ini), file);
}

void TestApplySettings::survivesBinaryGarbage()
{
    QRandomGenerator random(20240315);
    for (int round = 0; round < 20; ++round) {
        QByteArray garbage(64 * 1024, '\0');
        for (char &byte : garbage)
            byte = char(random.bounded(256));
        // Some rounds hide real settings among the garbage.
        if (round % 2 == 1)
            garbage.insert(random.bounded(garbage.size()),
                           "\r\n[Options]\r\ndate_mode= 5 \r\nnote_filename=quil0001\r\n");

        DataDirectory dir;
        dir.put(Ini, garbage);
        putNoteFiles(dir, {QStringLiteral("quil0001")});
        Settings settings;
        NoteCollection notes;
        QCOMPARE(ApplySettings(settings, notes, dir.path(), testFonts()).outcome,
                 SettingsLoad::Outcome::Read);
        QCOMPARE(settings.date_mode, round % 2 == 1 ? 5 : 0);
        QCOMPARE(names(notes), round % 2 == 1 ? QStringList{QStringLiteral("quil0001")} : QStringList());
        QCOMPARE(dir.read(Ini), garbage);
    }
}

void TestApplySettings::leavesUnreadableFileAlone_data()
{
    QTest::addColumn<bool>("directory");
    QTest::newRow("unreadable file") << false;
    QTest::newRow("directory in its place") << true;
}

void TestApplySettings::leavesUnreadableFileAlone()
{
    QFETCH(bool, directory);

    DataDirectory dir;
    const QByteArray original = "[Options]\r\nsound_on=yes\r\n[Notes]\r\nnote_filename=quil0001\r\n";
    putNoteFiles(dir, {QStringLiteral("quil0001")});
    if (directory)
        QVERIFY(QDir().mkdir(dir.file(Ini)));
    else
        dir.put(Ini, original);

    Settings settings;
    NoteCollection notes;
    notes.append(NoteRecord{QStringLiteral("quil0002"), {}, {}, {}, false, {}});
    SettingsLoad load;
    {
        const UnreadableFile unreadable(dir.file(Ini));
        load = ApplySettings(settings, notes, dir.path(), testFonts());
    }
    QCOMPARE(load.outcome, SettingsLoad::Outcome::Unreadable);
    QVERIFY(!load.error.isEmpty());
    QCOMPARE(settings, readDefaults());
    QVERIFY(notes.isEmpty());
    if (directory) {
        QVERIFY(QFileInfo(dir.file(Ini)).isDir());
    } else {
        QVERIFY(QFile::setPermissions(dir.file(Ini), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(dir.read(Ini), original);
    }
}

void TestApplySettings::reportsFailedCreation()
{
    DataDirectory dir;
    Settings settings;
    NoteCollection notes;
    const SettingsLoad load = ApplySettings(settings, notes, dir.file(QStringLiteral("gone/")), testFonts());
    QCOMPARE(load.outcome, SettingsLoad::Outcome::CreateFailed);
    QVERIFY(!load.error.isEmpty());
    QCOMPARE(settings, readDefaults());
    QVERIFY(!QFileInfo::exists(dir.file(QStringLiteral("gone"))));
}

void TestApplySettings::refusesLinkedSettingsFile_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("link to a file elsewhere") << true;
    QTest::newRow("dangling link") << false;
}

// A link in the settings file's place is neither read nor written through, whether or not what it
// points to exists: the file outside keeps its bytes and its mode.
void TestApplySettings::refusesLinkedSettingsFile()
{
    QFETCH(bool, targetExists);

    DataDirectory dir;
    DataDirectory elsewhere;
    const QString target = elsewhere.file(QStringLiteral("outside.ini"));
    const QByteArray original = "[Options]\r\nsound_on=yes\r\n";
    const auto shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (targetExists) {
        elsewhere.put(QStringLiteral("outside.ini"), original);
        QVERIFY(QFile::setPermissions(target, shared));
    }
    QVERIFY(QFile::link(target, dir.file(Ini)));

    Settings settings;
    NoteCollection notes;
    const SettingsLoad load = ApplySettings(settings, notes, dir.path(), testFonts());
    QCOMPARE(load.outcome, SettingsLoad::Outcome::Unreadable);
    QVERIFY2(load.error.contains(QLatin1String("symbolic link")), qPrintable(load.error));
    QCOMPARE(settings, readDefaults());

    const WriteResult written = WriteSettingsFile(settings, notes, dir.path(), {});
    QVERIFY(!written.ok);
    QVERIFY2(written.error.contains(QLatin1String("symbolic link")), qPrintable(written.error));
    QVERIFY(QFileInfo(dir.file(Ini)).isSymLink());
    QCOMPARE(QFileInfo::exists(target), targetExists);
    if (targetExists) {
        QCOMPARE(elsewhere.read(QStringLiteral("outside.ini")), original);
        QCOMPARE(QFile::permissions(target), shared | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
}

// A newer version's keys and sections, read by this one and written back: nothing is lost, each
// stays in its section, and a second section of a name, which no version reads, is dropped.
void TestApplySettings::linesOfOtherVersionsSurviveAWrite()
{
    DataDirectory dir;
    dir.put(Ini, "-- header\r\n[Options]\r\nsound_on=yes\r\nspell_language = fr_FR\r\n; a comment\r\n"
                 "[Sound Events]\r\nsound_file40=/s/new.wav\r\n[Notes]\r\nnote_filename=quil0001\r\n"
                 "note_colour=quil0001 red\r\n[Sync]\r\npeer=laptop\r\n[options]\r\nlost=yes\r\n");
    putNoteFiles(dir, {u"quil0001"_s});
    Settings settings;
    NoteCollection notes;
    QCOMPARE(ApplySettings(settings, notes, dir.path(), testFonts()).outcome, SettingsLoad::Outcome::Read);
    QVERIFY(settings.sound_on);
    QVERIFY(WriteSettingsFile(settings, notes, dir.path(), {}).ok);
    const QString written = QString::fromUtf8(dir.read(Ini));
    const auto sectionOf = [&written](const QString &line) {
        const qsizetype at = written.indexOf(u"\r\n"_s + line + u"\r\n"_s);
        return at < 0 ? QString() : written.left(at).section(u"\r\n["_s, -1).section(u']', 0, 0);
    };
    QCOMPARE(sectionOf(u"spell_language = fr_FR"_s), u"Options"_s);
    QCOMPARE(sectionOf(u"sound_file40=/s/new.wav"_s), u"Sound Events"_s);
    QCOMPARE(sectionOf(u"note_colour=quil0001 red"_s), u"Notes"_s);
    QCOMPARE(sectionOf(u"peer=laptop"_s), u"Sync"_s);
    QVERIFY(!written.contains(u"lost=yes"_s));
    QVERIFY(!written.contains(u"a comment"_s));

    // Read again, the same lines are kept: a second write gives the same file.
    Settings again;
    QCOMPARE(ApplySettings(again, notes, dir.path(), testFonts()).outcome, SettingsLoad::Outcome::Read);
    QCOMPARE(again.keptLines, settings.keptLines);
    QVERIFY(WriteSettingsFile(again, notes, dir.path(), {}).ok);
    QCOMPARE(QString::fromUtf8(dir.read(Ini)), written);
}

QTEST_GUILESS_MAIN(TestApplySettings)
#include "tst_applysettings.moc"
