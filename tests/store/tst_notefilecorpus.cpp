/*
 * One test row per file in fuzz/corpus/notes under QUILLBOX_SOURCE_DIR; each row reads the whole
 * file and hands it to checkNoteFile, whose non-empty answer becomes the failure message.
 */
#include "../../fuzz/notefilecheck.h"

#include <QDir>
#include <QTest>

// Replays the fuzzer's saved corpus of note files.
class TestNoteFileCorpus final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(qEnvironmentVariable("QUILLBOX_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/notes"));
        const QStringList names = corpus.entryList(QDir::Files);
        // An unset variable or an empty corpus fails here, printing the searched path, rather than
        // passing with no rows.
        QVERIFY2(!names.isEmpty(), qPrintable(corpus.path()));
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << corpus.filePath(name);
    }

    void corpus()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString problem = checkNoteFile(file.readAll());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(TestNoteFileCorpus)
#include "tst_notefilecorpus.moc"
