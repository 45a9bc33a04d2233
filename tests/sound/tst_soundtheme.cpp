/*
 * Builds a small tree of sound themes under a temporary user data directory and a system one, then
 * checks the lookup against it. The cases cover the chain of inherited themes, which file answers
 * a sound name, the theme named in the desktop's GTK settings, filling a sound table from a theme,
 * the playable-file probe and the file browser's folder and place helpers. initTestCase writes
 * every theme file, so the chain and find cases depend on it running first; the other cases make
 * their own files or need none.
 */
#include "core/sound/autoassign.h"
#include "core/sound/playablesound.h"
#include "core/sound/soundbrowsing.h"
#include "core/sound/soundtable.h"
#include "core/sound/soundtheme.h"
#include "filewriting.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Minimal file heads for the playable-file probe: a RIFF/WAVE start padded with zeros, and two Ogg
// starts that name different codecs; the tests expect the Vorbis head to be accepted and the Opus
// one refused.
const QByteArray WavHead = QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) + QByteArray(40, '\0');
const QByteArray VorbisHead =
    QByteArray("OggS\x00\x02", 6) + QByteArray(22, '\0') + QByteArray("\x01vorbis", 7);
const QByteArray OpusHead = QByteArray("OggS\x00\x02", 6) + QByteArray(22, '\0') + QByteArray("OpusHead");

} // namespace

class TestSoundTheme final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_home;   // the user's data directory, searched first
    QString m_system; // the system's

    // The file may include a subdirectory, such as "waves/bell.wav", so one call places a sound
    // inside a theme's directory.
    QString themeFile(const QString &dataDirectory, const QString &theme, const QString &file) const
    {
        return dataDirectory + u"/sounds/"_s + theme + u'/' + file;
    }
    // Each lookup searches the two temporary data directories in this order and uses the real
    // playable-file probe, so files with an unplayable head are passed over just as in the
    // program.
    SoundThemeLookup lookup(const QString &theme) const
    {
        return SoundThemeLookup({m_home, m_system}, theme, isPlayableSoundFile);
    }

private Q_SLOTS:
    void initTestCase();
    void chainFollowsInheritanceThenFreedesktop();
    void find_data();
    void find();
    void desktopThemeName_data();
    void desktopThemeName();
    void autoAssignFillsTheSchemesEvents();
    void playableFiles_data();
    void playableFiles();
    void browserPaths();
    void browserPlaces();
};

void TestSoundTheme::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_home = m_dir.filePath(u"home-data"_s);
    m_system = m_dir.filePath(u"system-data"_s);

    // "ocean" lists a surround directory and a stereo one; it inherits "shore", which inherits
    // "ocean" back (a loop) and "freedesktop".
    writeFile(themeFile(m_system, u"ocean"_s, u"index.theme"_s),
              "[Sound Theme]\nName=Ocean\nInherits=shore\nDirectories=surround,waves\n\n"
              "[surround]\nOutputProfile=5.1\n\n[waves]\nOutputProfile=stereo\n");
    // Ocean has both bell.wav and bell.oga in one directory, which lets find show which extension
    // wins.
    writeFile(themeFile(m_system, u"ocean"_s, u"waves/bell.wav"_s), WavHead);
    writeFile(themeFile(m_system, u"ocean"_s, u"waves/bell.oga"_s), VorbisHead);
    // This file sits only in the 5.1 directory; the find case expects it to be passed over in
    // favour of freedesktop's.
    writeFile(themeFile(m_system, u"ocean"_s, u"surround/window-close.wav"_s), WavHead);
    // Named .oga but with an Opus head, which the probe refuses, so find has to go on to shore's
    // .wav.
    writeFile(themeFile(m_system, u"ocean"_s, u"waves/dialog-information.oga"_s), OpusHead);
    writeFile(themeFile(m_system, u"shore"_s, u"index.theme"_s),
              "[Sound Theme]\nInherits=ocean, freedesktop\nDirectories=stereo\n");
    writeFile(themeFile(m_system, u"shore"_s, u"stereo/window-new.wav"_s), WavHead);
    writeFile(themeFile(m_system, u"shore"_s, u"stereo/dialog-information.wav"_s), WavHead);
    writeFile(themeFile(m_system, u"freedesktop"_s, u"index.theme"_s), "[Sound Theme]\nDirectories=stereo\n");
    writeFile(themeFile(m_system, u"freedesktop"_s, u"stereo/window-close.oga"_s), VorbisHead);
    writeFile(themeFile(m_system, u"freedesktop"_s, u"stereo/dialog-warning.oga"_s), VorbisHead);
    writeFile(themeFile(m_system, u"freedesktop"_s, u"stereo/bell.wav"_s), WavHead);
    // The user's own copy of a theme sound comes before the system's.
    writeFile(themeFile(m_home, u"freedesktop"_s, u"stereo/dialog-warning.wav"_s), WavHead);
}

void TestSoundTheme::chainFollowsInheritanceThenFreedesktop()
{
    // Shore lists ocean again, yet each theme appears once with freedesktop last, so the loop
    // ends. A theme with no index file still heads its chain; a name holding a path part is
    // dropped, leaving freedesktop alone.
    QCOMPARE(lookup(u"ocean"_s).themeChain(), (QStringList{u"ocean"_s, u"shore"_s, u"freedesktop"_s}));
    QCOMPARE(lookup(u"missing"_s).themeChain(), (QStringList{u"missing"_s, u"freedesktop"_s}));
    QCOMPARE(lookup(u"../ocean"_s).themeChain(), QStringList{u"freedesktop"_s});
}

void TestSoundTheme::find_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("found"); // relative to the temporary directory; empty for none

    QTest::newRow(".oga before .wav")
        << u"ocean"_s << u"bell"_s << u"system-data/sounds/ocean/waves/bell.oga"_s;
    QTest::newRow("from the parent") << u"ocean"_s << u"window-new"_s
                                     << u"system-data/sounds/shore/stereo/window-new.wav"_s;
    QTest::newRow("surround skipped, freedesktop's")
        << u"ocean"_s << u"window-close"_s << u"system-data/sounds/freedesktop/stereo/window-close.oga"_s;
    QTest::newRow("unplayable file skipped") << u"ocean"_s << u"dialog-information"_s
                                             << u"system-data/sounds/shore/stereo/dialog-information.wav"_s;
    // Home's .wav beats the system's .oga within the same theme, so the data directory ranks above
    // the extension.
    QTest::newRow("the user's data first")
        << u"ocean"_s << u"dialog-warning"_s << u"home-data/sounds/freedesktop/stereo/dialog-warning.wav"_s;
    // Nothing is called window-new-tab, so the name cut at its last dash, window-new, is tried and
    // shore answers.
    QTest::newRow("name cut at its last dash")
        << u"ocean"_s << u"window-new-tab"_s << u"system-data/sounds/shore/stereo/window-new.wav"_s;
    QTest::newRow("no such sound") << u"ocean"_s << u"desktop-login"_s << QString();
    QTest::newRow("unknown theme, freedesktop")
        << u"nowhere"_s << u"bell"_s << u"system-data/sounds/freedesktop/stereo/bell.wav"_s;
    // Joined as a path this would reach ocean's bell.oga; the empty result shows such a name is
    // refused.
    QTest::newRow("a name that is a path") << u"ocean"_s << u"../ocean/waves/bell"_s << QString();
}

void TestSoundTheme::find()
{
    QFETCH(QString, theme);
    QFETCH(QString, sound);
    QFETCH(QString, found);

    // An empty expectation means a null result; any other is made absolute under the temporary
    // directory first.
    QCOMPARE(lookup(theme).find(sound), found.isEmpty() ? QString() : m_dir.filePath(found));
}

void TestSoundTheme::desktopThemeName_data()
{
    QTest::addColumn<QByteArray>("gtk3");
    QTest::addColumn<QString>("name");

    QTest::newRow("named") << QByteArray(
                                  "[Settings]\ngtk-theme-name=Adwaita\ngtk-sound-theme-name = ocean \n")
                           << u"ocean"_s;
    QTest::newRow("not named") << QByteArray("[Settings]\ngtk-theme-name=Adwaita\n") << u"freedesktop"_s;
    QTest::newRow("no settings file") << QByteArray() << u"freedesktop"_s;
    // A value with path parts is rejected and the default name is returned instead.
    QTest::newRow("a path") << QByteArray("[Settings]\ngtk-sound-theme-name=../../etc\n") << u"freedesktop"_s;
}

void TestSoundTheme::desktopThemeName()
{
    QFETCH(QByteArray, gtk3);
    QFETCH(QString, name);

    QTemporaryDir config;
    if (!gtk3.isEmpty())
        writeFile(config.filePath(u"gtk-3.0/settings.ini"_s), gtk3);
    QCOMPARE(desktopSoundThemeName(config.path()), name);
}

void TestSoundTheme::autoAssignFillsTheSchemesEvents()
{
    // Each event first gets a distinct old file in the working column, so each entry shows whether
    // autoAssignSounds replaced, cleared or kept it.
    SoundTable table;
    for (int i = 0; i < SoundEventCount; ++i)
        table.setFile(SoundEvent(i), SoundTable::Column::Working, u"/old/%1.wav"_s.arg(i));
    // The theme has no "bell" but a "message", and nothing for the menu.
    const QMap<QString, QString> theme = {
        {u"message"_s, u"/t/message.oga"_s},        {u"dialog-information"_s, u"/t/info.oga"_s},
        {u"dialog-warning"_s, u"/t/warning.oga"_s}, {u"window-new"_s, u"/t/new.oga"_s},
        {u"window-maximized"_s, u"/t/max.oga"_s},   {u"window-minimized"_s, u"/t/min.oga"_s},
        {u"window-close"_s, u"/t/close.oga"_s},     {u"desktop-login"_s, u"/t/login.oga"_s},
    };
    // The lambda returns an empty string for any name not in the map, which is how the theme
    // reports a missing sound.
    autoAssignSounds(table, [&theme](const QString &name) { return theme.value(name); });

    // One entry per event in SoundEvent order: entry 10 is emptied, entry 16 keeps its old file,
    // and one theme file may serve several events, as warning.oga does for three.
    const QStringList expected = {
        u"/t/close.oga"_s, u"/t/new.oga"_s,     u"/t/warning.oga"_s, u"/t/warning.oga"_s, u"/t/warning.oga"_s,
        u"/t/max.oga"_s,   u"/t/min.oga"_s,     u"/t/message.oga"_s, u"/t/message.oga"_s, u"/t/info.oga"_s,
        QString(),         u"/t/message.oga"_s, u"/t/new.oga"_s,     u"/t/max.oga"_s,     u"/t/min.oga"_s,
        u"/t/login.oga"_s, u"/old/16.wav"_s,
    };
    for (int i = 0; i < SoundEventCount; ++i)
        QCOMPARE(table.file(SoundEvent(i), SoundTable::Column::Working), expected[i]);
    // file() without a column reads a column other than Working; nothing was written there above,
    // so it must still be empty.
    QVERIFY2(table.file(SoundEvent::HideNote).isEmpty(), "the active column is not touched");
}

void TestSoundTheme::playableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");

    QTest::newRow("wav") << WavHead << true;
    QTest::newRow("ogg vorbis") << VorbisHead << true;
    QTest::newRow("ogg opus") << OpusHead << false;
    QTest::newRow("text") << QByteArray("just some text, no sound at all") << false;
    // Starts like a WAV but names another RIFF form, so a RIFF start alone is not enough.
    QTest::newRow("riff but not wave") << QByteArray("RIFF\x24\x00\x00\x00"
                                                     "AVI LIST",
                                                     16)
                                       << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestSoundTheme::playableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);

    // Each row overwrites the same .wav-named file, so the verdict comes from the content, not the
    // extension.
    const QString path = m_dir.filePath(u"probe.wav"_s);
    writeFile(path, bytes);
    QCOMPARE(isPlayableSoundFile(path), playable);
    QVERIFY(!isPlayableSoundFile(m_dir.filePath(u"missing.wav"_s)));
    QVERIFY(!isPlayableSoundFile(m_dir.path()));
}

void TestSoundTheme::browserPaths()
{
    // The folder keeps its trailing slash; a bare file name or an empty path has no folder and
    // yields an empty string.
    QCOMPARE(folderOfPath(u"/home/ann/sounds/ding.wav"_s), u"/home/ann/sounds/"_s);
    QCOMPARE(folderOfPath(u"/ding.wav"_s), u"/"_s);
    QCOMPARE(folderOfPath(u"ding.wav"_s), QString());
    QCOMPARE(folderOfPath(QString()), QString());
    QCOMPARE(pathInFolder(u"/home/ann"_s, u"a.wav"_s), u"/home/ann/a.wav"_s);
    QCOMPARE(pathInFolder(u"/"_s, u"a.wav"_s), u"/a.wav"_s);
}

void TestSoundTheme::browserPlaces()
{
    // Virtual and system mounts are left out and the home folder comes first; "/media/cdrom/" and
    // "/media/cdrom" count as one place, kept once without the slash at its first position.
    const QStringList places =
        ::browserPlaces(u"/home/ann"_s, {u"/"_s, u"/proc"_s, u"/sys/fs/cgroup"_s, u"/run/user/1000"_s,
                                         u"/run/media/ann/USB"_s, u"/media/cdrom/"_s, u"/home"_s,
                                         u"/boot/efi"_s, u"/dev/shm"_s, u"/media/cdrom"_s});
    QCOMPARE(places,
             (QStringList{u"/home/ann"_s, u"/"_s, u"/run/media/ann/USB"_s, u"/media/cdrom"_s, u"/home"_s}));

    // The deepest place containing the folder answers, matched on whole path components, so a
    // sibling whose name merely begins with the home folder's name falls to "/home"; a relative
    // path has no place.
    QCOMPARE(placeOfFolder(places, u"/home/ann/Music/"_s), u"/home/ann"_s);
    QCOMPARE(placeOfFolder(places, u"/home/bob"_s), u"/home"_s);
    QCOMPARE(placeOfFolder(places, u"/home/annex"_s), u"/home"_s);
    QCOMPARE(placeOfFolder(places, u"/usr/share/sounds"_s), u"/"_s);
    QCOMPARE(placeOfFolder(places, u"relative/folder"_s), QString());
}

QTEST_GUILESS_MAIN(TestSoundTheme)
#include "tst_soundtheme.moc"
