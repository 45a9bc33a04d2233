#include "../../fuzz/settings_properties.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Replays the saved fuzzing corpus of the settings reader, so every input it once found keeps its
// promises in the ordinary test run.
class TestSettingsFuzzCorpus final : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void keepsPromises_data();
    void keepsPromises();
};

void TestSettingsFuzzCorpus::keepsPromises_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(qEnvironmentVariable("QUILLBOX_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/settings"));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), qPrintable(QStringLiteral("no corpus in ") + corpus.path()));
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TestSettingsFuzzCorpus::keepsPromises()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString violation = settingsPropertyViolation(file.readAll());
    QVERIFY2(violation.isEmpty(), qPrintable(violation));
}

QTEST_GUILESS_MAIN(TestSettingsFuzzCorpus)
#include "tst_settingsfuzzcorpus.moc"
