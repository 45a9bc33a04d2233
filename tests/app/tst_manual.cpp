// The manual F1 opens is one self-contained HTML file: it must show whole without a network and with
// no file beside it, and every link inside it must lead somewhere. What it says the program does is
// tried here wherever it can be, from the manual's own words: the sounds auto assign takes, the
// theme's shorter names, the sound files the browser lists, the modes of the data directory, where
// the spelling check keeps its words and its switch.

#include "core/files/safefile.h"
#include "core/settings/writesettings.h"
#include "core/sound/autoassign.h"
#include "core/sound/playablesound.h"
#include "core/sound/soundtheme.h"
#include "core/startup/datadirectory.h"
#include "core/startup/directoryexposure.h"
#include "services/hunspellchecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestManual final : public QObject
{
    Q_OBJECT

    QString m_html;

    // The text of the section that starts at the heading with this id, up to the next heading of
    // its level.
    QString section(const QString &id) const
    {
        const qsizetype start = m_html.indexOf(u"id=\""_s + id + u"\""_s);
        if (start < 0)
            return {};
        const QString level = m_html.mid(m_html.lastIndexOf(u"<h"_s, start), 3);
        const qsizetype end = m_html.indexOf(level, start);
        return m_html.mid(start, end < 0 ? -1 : end - start);
    }

    // The paragraphs of a section that hold the words.
    QString paragraphWith(const QString &text, const QString &words) const
    {
        static const QRegularExpression paragraph(u"<p>(.*?)</p>"_s,
                                                  QRegularExpression::DotMatchesEverythingOption);
        for (const QRegularExpressionMatch &match : paragraph.globalMatch(text)) {
            if (match.captured(1).simplified().contains(words))
                return match.captured(1).simplified();
        }
        return {};
    }

    static QStringList codes(const QString &html)
    {
        static const QRegularExpression code(u"<code>([^<]*)</code>"_s);
        QStringList found;
        for (const QRegularExpressionMatch &match : code.globalMatch(html))
            found.append(match.captured(1));
        return found;
    }

    static mode_t modeOf(const QString &path)
    {
        struct stat status
        {
        };
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QFile file(qEnvironmentVariable("QUILLBOX_SOURCE_DIR") + u"/doc/quillbox.html"_s);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        m_html = QString::fromUtf8(file.readAll());
    }

    void usesNoOutsideResources()
    {
        static const QRegularExpression outside(
            u"(<link|<script|<img|<iframe|@import|url\\(|src\\s*=|href\\s*=\\s*\"(?!#))"_s,
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch found = outside.match(m_html);
        QVERIFY2(!found.hasMatch(), qPrintable(m_html.mid(found.capturedStart() - 40, 120)));
    }

    void everyLinkHasItsTarget()
    {
        QSet<QString> ids;
        static const QRegularExpression id(u"\\sid=\"([^\"]+)\""_s);
        for (const QRegularExpressionMatch &match : id.globalMatch(m_html))
            ids.insert(match.captured(1));
        static const QRegularExpression link(u"href=\"#([^\"]+)\""_s);
        int links = 0;
        for (const QRegularExpressionMatch &match : link.globalMatch(m_html)) {
            ++links;
            QVERIFY2(ids.contains(match.captured(1)), qPrintable(match.captured(1)));
        }
        QVERIFY(links > 0);
    }

    void autoAssignTableIsTheProgramsScheme()
    {
        const QString sounds = section(u"sounds"_s);
        const qsizetype start = sounds.indexOf(u"<h3>Auto assign</h3>"_s);
        QVERIFY(start > 0);
        static const QRegularExpression row(u"<tr><td>(.*?)</td><td>(.*?)</td></tr>"_s);
        QList<SchemeSound> manual;
        for (const QRegularExpressionMatch &match : row.globalMatch(sounds.mid(start))) {
            QList<SoundEvent> events;
            for (const QString &name : match.captured(2).split(u", "_s)) {
                const std::optional<SoundEvent> event =
                    soundEventFromIndex(int(soundEventNames().indexOf(name)));
                QVERIFY2(event, qPrintable(name));
                events.append(*event);
            }
            manual.append({codes(match.captured(1)), events});
        }
        QCOMPARE(manual.size(), autoAssignScheme().size());
        for (qsizetype i = 0; i < manual.size(); ++i) {
            QCOMPARE(manual.at(i).themeNames, autoAssignScheme().at(i).themeNames);
            QVERIFY2(manual.at(i).events == autoAssignScheme().at(i).events,
                     qPrintable(manual.at(i).themeNames.join(u", "_s)));
        }
    }

    void themeFallsBackToTheNamesTheManualGives()
    {
        // "window-minimized falls back to window, dialog-warning to dialog": a theme that holds
        // only the shorter name gives its file for the longer one.
        const QString claim = paragraphWith(section(u"sounds"_s), u"falls back to"_s);
        static const QRegularExpression pair(
            u"<code>([a-z-]+)</code>(?: falls back)? to <code>([a-z-]+)</code>"_s);
        int pairs = 0;
        for (const QRegularExpressionMatch &match : pair.globalMatch(claim)) {
            ++pairs;
            QTemporaryDir data;
            const QString shorter =
                data.path() + u"/sounds/freedesktop/stereo/"_s + match.captured(2) + u".wav"_s;
            writeFile(shorter, QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) + QByteArray(40, '\0'));
            const SoundThemeLookup lookup({data.path()}, u"freedesktop"_s, isPlayableSoundFile);
            QCOMPARE(lookup.find(match.captured(1)), shorter);
            // A file of the name that cannot be played does not count: the search goes on.
            writeFile(data.path() + u"/sounds/freedesktop/stereo/"_s + match.captured(1) + u".oga"_s, "text");
            QCOMPARE(lookup.find(match.captured(1)), shorter);
        }
        QVERIFY2(pairs >= 1, qPrintable(claim));
    }

    void browserListsTheEndingsTheManualNames()
    {
        // The endings go by name alone; the sound dialog's test lists a folder through them.
        const QString claim = paragraphWith(section(u"sounds"_s), u"the file list shows"_s);
        QStringList manual = codes(claim);
        QStringList program = playableSoundPatterns();
        for (QString &pattern : program)
            pattern.remove(QLatin1Char('*'));
        manual.sort();
        program.sort();
        QCOMPARE(manual, program);
        QVERIFY2(claim.contains(u"upper or lower case"_s), qPrintable(claim));
    }

    void dataDirectoryModesAreAsTheManualSays()
    {
        // "A data directory that Quillbox creates ... (mode 700), and every file Quillbox writes
        // ... (mode 600). A directory that already exists ... keeps the mode you gave it: when
        // other users can read it, Quillbox says so once at start (and again only when its mode
        // changes)".
        const QString claim = paragraphWith(section(u"files"_s), u"keeps the mode you gave it"_s);
        const QStringList modes = codes(claim);
        QVERIFY2(modes.size() >= 2, qPrintable(claim));
        const mode_t directoryMode = modes.at(0).toUInt(nullptr, 8);
        const mode_t fileMode = modes.at(1).toUInt(nullptr, 8);

        QTemporaryDir parent;
        const QString created = parent.path() + u"/created/"_s;
        QString error;
        QVERIFY2(prepareDataDirectory(created, &error), qPrintable(error));
        QCOMPARE(modeOf(created), directoryMode);
        QVERIFY(writeFileSafely(created + u"quil0001.nte"_s, "note").ok);
        QCOMPARE(modeOf(created + u"quil0001.nte"_s), fileMode);
        QVERIFY(takeDirectoryExposureWarning(created).isEmpty());

        const QString open = parent.path() + u"/open/"_s;
        QVERIFY(QDir().mkpath(open));
        QVERIFY(::chmod(QFile::encodeName(open).constData(), 0755) == 0);
        QVERIFY2(prepareDataDirectory(open, &error), qPrintable(error));
        QCOMPARE(modeOf(open), mode_t(0755));
        QVERIFY(!takeDirectoryExposureWarning(open).isEmpty());
        QVERIFY(takeDirectoryExposureWarning(open).isEmpty());
        QVERIFY(::chmod(QFile::encodeName(open).constData(), 0750) == 0);
        QVERIFY(!takeDirectoryExposureWarning(open).isEmpty());
        QCOMPARE(modeOf(open), mode_t(0750));
    }

    void spellingKeepsItsWordsAndSwitchWhereTheManualSays()
    {
        const QString claim = paragraphWith(section(u"notes"_s), u"Add to Dictionary"_s);
        const QStringList named = codes(claim);
        QString directory;
        QString fileName;
        for (const QString &code : named) {
            if (code.startsWith(u"$XDG_DATA_HOME/"_s))
                directory = code.mid(15);
            else if (code.endsWith(u".txt"_s))
                fileName = QFileInfo(code).fileName();
        }
        QVERIFY2(!directory.isEmpty() && !fileName.isEmpty(), qPrintable(claim));
        QVERIFY2(named.contains(u"spell_check"_s), qPrintable(claim));
        QVERIFY(settingsFileBytes(Settings(), NoteCollection(), u"/d/"_s, {})
                    .contains("\r\nspell_check=yes\r\n"));

        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        const std::unique_ptr<HunspellChecker> checker = HunspellChecker::forDesktop();
        qunsetenv("XDG_DATA_HOME");
        checker->waitForDictionary();
        if (!checker->hasDictionary())
            QSKIP("no dictionary for the test's language (hunspell-en-us)");
        QVERIFY(checker->addToPersonalWords(u"Quillboxy"_s));
        QFile list(home.path() + u'/' + directory + fileName);
        QVERIFY2(list.open(QIODevice::ReadOnly), qPrintable(list.fileName()));
        QCOMPARE(list.readAll(), QByteArray("Quillboxy\n"));
    }
};

QTEST_GUILESS_MAIN(TestManual)
#include "tst_manual.moc"
