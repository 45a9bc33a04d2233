#include "core/settings/settingsfile.h"
#include "settingstestsupport.h"

#include <QTest>

// The settings reader: how sections, keys, comments and values are found, and what comes back
// when the file is odd or absent.
class TestReadSetting final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsValue_data();
    void readsValue();
    void keepsLongValuesWhole();
    void absentOrUnreadableFileGivesDefault_data();
    void absentOrUnreadableFileGivesDefault();
};

void TestReadSetting::readsValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QString dflt = QStringLiteral("DEFAULT");
    auto row = [](const char *name, const QByteArray &file, const char *section, const char *key,
                  const QString &expected) {
        QTest::newRow(name) << file << QString::fromUtf8(section) << QString::fromUtf8(key) << expected;
    };
    row("names ignore case", "[OPTIONS]\r\nSOUND_ON=yes\r\n", "options", "Sound_On", QStringLiteral("true"));
    row("blanks around everything", "  [ Options ]\t\r\n \tsound_on \t=  YeS \t\r\n", "Options", "sound_on",
        QStringLiteral("true"));
    row("no in any case", "[Options]\r\nani_on=nO\r\n", "Options", "ani_on", QStringLiteral("false"));
    row("other words unchanged", "[Options]\r\nani_on=Maybe\r\n", "Options", "ani_on",
        QStringLiteral("Maybe"));
    row("yes inside a longer value", "[Options]\r\na=yes please\r\n", "Options", "a",
        QStringLiteral("yes please"));
    row("list-print number", "[Options]\r\ndate_mode= 3 \r\n", "Options", "date_mode", QStringLiteral("3"));
    row("inner spaces kept", "[Options]\r\nfont_name=  Times New Roman \r\n", "Options", "font_name",
        QStringLiteral("Times New Roman"));
    row("equals sign in value", "[Options]\r\na=b = c\r\n", "Options", "a", QStringLiteral("b = c"));
    row("quotes kept", "[Options]\r\na=\"x y\"\r\n", "Options", "a", QStringLiteral("\"x y\""));
    row("empty value gives default", "[Options]\r\na=\r\n", "Options", "a", dflt);
    row("missing key", "[Options]\r\nb=1\r\n", "Options", "a", dflt);
    row("missing section", "[Options]\r\na=1\r\n", "Notes", "a", dflt);
    row("key of another section", "[Options]\r\n[Notes]\r\na=1\r\n", "Options", "a", dflt);
    row("first key wins", "[Options]\r\na=1\r\na=2\r\n", "Options", "a", QStringLiteral("1"));
    row("first key wins even empty", "[Options]\r\na=\r\na=2\r\n", "Options", "a", dflt);
    row("first section wins", "[Options]\r\na=1\r\n[options]\r\na=2\r\n", "Options", "a",
        QStringLiteral("1"));
    row("later section not searched", "[Options]\r\na=1\r\n[Options]\r\nb=2\r\n", "Options", "b", dflt);
    row("comment lines", "[Options]\r\n;a=1\r\n  ; a=2\r\na=3\r\n", "Options", "a", QStringLiteral("3"));
    row("semicolon inside a value", "[Options]\r\na=x;y\r\n", "Options", "a", QStringLiteral("x;y"));
    row("key before any section", "a=1\r\n[Options]\r\n", "Options", "a", dflt);
    row("line without equals", "[Options]\r\na\r\na=2\r\n", "Options", "a", QStringLiteral("2"));
    row("empty key", "[Options]\r\n=1\r\n", "Options", "", dflt);
    row("unclosed bracket starts no section", "[Options]\r\n[Notes\r\na=1\r\n", "Options", "a",
        QStringLiteral("1"));
    row("text after bracket", "[Options] old\r\na=1\r\n", "Options", "a", QStringLiteral("1"));
    row("section name with space", "[Sound Events]\r\nsound_file10=/a b.wav\r\n", "sound events",
        "sound_file10", QStringLiteral("/a b.wav"));
    row("LF line ends", "[Options]\na=1\nb=2\n", "Options", "b", QStringLiteral("2"));
    row("CR line ends", "[Options]\ra=1\rb=2\r", "Options", "b", QStringLiteral("2"));
    row("no final line end", "[Options]\r\na=1", "Options", "a", QStringLiteral("1"));
    row("byte-order mark", "\xEF\xBB\xBF[Options]\r\na=1\r\n", "Options", "a", QStringLiteral("1"));
    row("UTF-8", "[Options]\r\nfont_name=Caf\xC3\xA9 \xE2\x82\xAC\r\n", "Options", "font_name",
        QStringLiteral("Caf\u00E9 \u20AC"));
    row("invalid UTF-8 read as Windows-1252", "[Options]\r\nfont_name=Caf\xE9 \x80\r\n", "Options",
        "font_name", QStringLiteral("Caf\u00E9 \u20AC"));
    row("NUL bytes kept", withNuls("[Options]\r\na=x\0y\r\n"), "Options", "a",
        QString::fromUtf16(u"x\0y", 3));
    row("garbage around", withNuls("\x01\xFF[\x00]]\r\n\xFE=\xFD\r\n[Options]\r\na=1\r\n\x00\x00"), "Options",
        "a", QStringLiteral("1"));
}

void TestReadSetting::readsValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    DataDirectory dir;
    dir.put(QStringLiteral("quillbox.ini"), file);
    QCOMPARE(ReadSetting(dir.path(), section, key, QStringLiteral("DEFAULT")), expected);
}

void TestReadSetting::keepsLongValuesWhole()
{
    const QString longPath =
        QStringLiteral("/music/") + QString(1000, QLatin1Char('x')) + QStringLiteral(".wav");
    DataDirectory dir;
    dir.put(QStringLiteral("quillbox.ini"), "[Sound Events]\r\nsound_file25=" + longPath.toUtf8() + "\r\n");
    QCOMPARE(ReadSetting(dir.path(), u"sound events", u"sound_file25", {}), longPath);
}

void TestReadSetting::absentOrUnreadableFileGivesDefault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("directory") << QStringLiteral("directory");
    QTest::newRow("unreadable") << QStringLiteral("unreadable");
    QTest::newRow("pipe") << QStringLiteral("pipe");
}

void TestReadSetting::absentOrUnreadableFileGivesDefault()
{
    QFETCH(QString, kind);
    DataDirectory dir;
    const QString path = dir.file(QStringLiteral("quillbox.ini"));
    if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(path));
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == QLatin1String("unreadable"))
        dir.put(QStringLiteral("quillbox.ini"), "[Options]\r\nsound_on=yes\r\n");

    const std::optional<UnreadableFile> unreadable =
        kind == QLatin1String("unreadable") ? std::make_optional<UnreadableFile>(path) : std::nullopt;
    QCOMPARE(ReadSetting(dir.path(), u"Options", u"sound_on", QStringLiteral("False")),
             QStringLiteral("False"));
}

QTEST_GUILESS_MAIN(TestReadSetting)
#include "tst_readsetting.moc"
