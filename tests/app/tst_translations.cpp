// The program's translations: every text the code hands to the translation system has a finished
// German translation that keeps its placeholders and mnemonics, the translation source is what
// lupdate makes of the code as it is, and the program picks its language from the desktop's list,
// staying in English wherever no translation fits or the translation file is missing or broken.

#include "app/translations.h"
#include "core/workflow/listmenu.h"
#include "translationcatalog.h"
#include "ui/skin/skincaptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

void removeTranslations()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The mnemonics of the list menu's entries at one level, and of each submenu, must differ.
void checkMnemonicsDiffer(const QList<ListMenuEntry> &entries)
{
    QString seen;
    for (const ListMenuEntry &entry : entries) {
        const QChar mnemonic = mnemonicOf(entry.caption);
        if (mnemonic.isNull())
            continue;
        QVERIFY2(!seen.contains(mnemonic), qPrintable(entry.caption));
        seen += mnemonic;
        checkMnemonicsDiffer(entry.children);
    }
}

} // namespace

class TestTranslations final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { removeTranslations(); }

    void everyTextHasAFinishedGermanTranslation()
    {
        // lupdate gathers the texts of the code as it is now into a copy of the kept translation:
        // a text added or changed since shows up as unfinished there.
        QTemporaryDir scratch;
        const QString fresh = scratch.filePath(u"quillbox_de.ts"_s);
        QVERIFY(QFile::copy(germanCatalogPath(), fresh));
        QProcess lupdate;
        lupdate.start(QStringLiteral(QUILLBOX_LUPDATE),
                      {u"-silent"_s, u"-locations"_s, u"none"_s, u"-no-obsolete"_s,
                       qEnvironmentVariable("QUILLBOX_SOURCE_DIR") + u"/src"_s, u"-ts"_s, fresh});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        const QList<CatalogMessage> messages = readTranslationCatalog(fresh);
        QVERIFY(messages.size() > 100);
        for (const CatalogMessage &message : messages) {
            const QByteArray where = (message.context + u": "_s + message.source).toUtf8();
            QVERIFY2(message.finished && !message.translation.isEmpty(), where.constData());
            QVERIFY2(placeholdersOf(message.translation) == placeholdersOf(message.source),
                     where.constData());
            QVERIFY2(mnemonicOf(message.translation).isNull() == mnemonicOf(message.source).isNull(),
                     where.constData());
        }
        // The kept file is lupdate's own output, so that a translator starts from every text.
        QFile kept(germanCatalogPath());
        QFile made(fresh);
        QVERIFY(kept.open(QIODevice::ReadOnly) && made.open(QIODevice::ReadOnly));
        QVERIFY2(kept.readAll() == made.readAll(), "run: cmake --build BUILD --target quillbox_lupdate");
    }

    void languageFollowsTheDesktopList_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringList{u"de_DE"_s} << u"de"_s;
        QTest::newRow("German of Austria, as Qt lists it") << QStringList{u"de-AT"_s, u"de"_s} << u"de"_s;
        QTest::newRow("first translated language wins") << QStringList{u"fr_FR"_s, u"de_DE"_s} << u"de"_s;
        QTest::newRow("English first stays English") << QStringList{u"en_GB"_s, u"de_DE"_s} << QString();
        QTest::newRow("no translated language") << QStringList{u"fr_FR"_s, u"ja_JP"_s} << QString();
        QTest::newRow("C locale") << QStringList{u"C"_s} << QString();
        QTest::newRow("nothing set") << QStringList{} << QString();
    }

    void languageFollowsTheDesktopList()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(installTranslation(*QCoreApplication::instance(), uiLanguages), language);
        const QString options = QCoreApplication::translate("Form1", "Options");
        QCOMPARE(options, language.isEmpty() ? u"Options"_s : u"Optionen"_s);
    }

    void aMissingOrBrokenTranslationLeavesEnglish()
    {
        QTemporaryDir directory;
        QCOMPARE(installTranslation(*QCoreApplication::instance(), {u"de_DE"_s}, directory.path()),
                 QString());
        QFile broken(directory.filePath(u"quillbox_de.qm"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a translation\n");
        broken.close();
        QCOMPARE(installTranslation(*QCoreApplication::instance(), {u"de_DE"_s}, directory.path()),
                 QString());
        QCOMPARE(QCoreApplication::translate("Form1", "Options"), u"Options"_s);
        QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
    }

    void englishPicturesStayAsDrawn()
    {
        const QDir assets(qEnvironmentVariable("QUILLBOX_SOURCE_DIR") + u"/assets"_s);
        const QStringList pictures = assets.entryList({u"*.svg"_s});
        QVERIFY(!pictures.isEmpty());
        for (const QString &name : pictures) {
            QFile file(assets.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray svg = file.readAll();
            QVERIFY2(withTranslatedCaptions(svg) == svg, qPrintable(name));
        }
    }

    void captionsAreTranslatedInTheirTextElementsOnly_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QByteArray>("expected"); // {ADD}: the caption's German text
        QTest::newRow("a caption") << "<svg><text x=\"1\">ADD</text></svg>"_ba
                                   << "<svg><text x=\"1\">{ADD}</text></svg>"_ba;
        QTest::newRow("two, both") << "<text>ADD</text><text class=\"c\">HIDE NOTES</text>"_ba
                                   << "<text>{ADD}</text><text class=\"c\">{HIDE NOTES}</text>"_ba;
        QTest::newRow("not a caption") << "<text>QUILLBOX</text>"_ba << "<text>QUILLBOX</text>"_ba;
        QTest::newRow("a text path") << "<textPath>ADD</textPath>"_ba << "<textPath>ADD</textPath>"_ba;
        QTest::newRow("a caption in parts") << "<text>ADD<tspan>!</tspan></text><text>ADD</text>"_ba
                                            << "<text>ADD<tspan>!</tspan></text><text>{ADD}</text>"_ba;
        QTest::newRow("unclosed") << "<text>ADD"_ba << "<text>ADD"_ba;
        QTest::newRow("a tag never ended") << "<text x=\"ADD</text>"_ba << "<text x=\"ADD</text>"_ba;
    }

    void captionsAreTranslatedInTheirTextElementsOnly()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QByteArray, expected);
        QCOMPARE(installTranslation(*QCoreApplication::instance(), {u"de"_s}), u"de"_s);
        for (const char *caption : {"ADD", "HIDE NOTES"}) {
            const QString german = QCoreApplication::translate("SkinCaptions", caption);
            QVERIFY(german != QLatin1String(caption));
            expected.replace("{" + QByteArray(caption) + "}", german.toHtmlEscaped().toUtf8());
        }
        QCOMPARE(withTranslatedCaptions(svg), expected);
    }

    void menuMnemonicsDifferInGerman()
    {
        // The list menu's entries are made once, in the language of the first call.
        QCOMPARE(installTranslation(*QCoreApplication::instance(), {u"de"_s}), u"de"_s);
        QCOMPARE(listMenuEntries().first().caption, u"&Bearbeiten"_s);
        checkMnemonicsDiffer(listMenuEntries());
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
