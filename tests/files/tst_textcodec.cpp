/*
 * Tests the text helpers through Qt Test slots. The `_data` slots add named rows that `QFETCH`
 * hands to the slot of the same name, one run per row. The cases cover: turning every lone CR or
 * LF into CR LF, checking `splitLines` and `linesFrom` against each other on random texts,
 * decoding bytes as UTF-8 or as Windows-1252, and mapping characters back to their Windows-1252
 * byte.
 */
#include "core/files/textcodec.h"

#include <QRandomGenerator>
#include <QTest>

class TestTextCodec final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A lone CR and a lone LF each become one CR LF. "LF then CR" shows that `\n\r` counts as two
    // line ends, and "CR before CR LF" turns the first CR into its own line end, which the CR LF
    // after it then follows.
    void crLfLineEnds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("no line end") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("CR LF stays") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("LF") << QByteArray("\na\nb") << QByteArray("\r\na\r\nb");
        QTest::newRow("CR at the end") << QByteArray("a\r") << QByteArray("a\r\n");
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("LF then CR") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("NUL bytes kept") << QByteArray("a\0\nb", 4) << QByteArray("a\0\r\nb", 5);
    }

    void crLfLineEnds()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(withCrLfLineEnds(text), expected);
    }

    void linesFromMatchesSplitting()
    {
        // Random texts of letters and line ends: linesFrom must agree with splitting and joining.
        QRandomGenerator generator(7);
        // Two letters plus both line-end bytes, in texts of 0 to 11 bytes, so empty texts and
        // every mix of CR and LF come up; seed 7 makes the 2000 rounds the same on each run.
        const char alphabet[] = {'a', 'b', '\r', '\n'};
        for (int round = 0; round < 2000; ++round) {
            QByteArray text;
            for (int i = generator.bounded(12); i > 0; --i)
                text += alphabet[generator.bounded(4)];
            const QList<QByteArray> lines = splitLines(text);
            // `first` runs past the number of lines, so asking for lines beyond the end must give
            // an empty result.
            for (qsizetype first = 0; first <= 5; ++first) {
                const QByteArray expected =
                    first < lines.size() ? lines.sliced(first).join("\r\n") : QByteArray();
                // The failing text is printed percent-encoded, so its CR and LF bytes show up
                // readably.
                QVERIFY2(linesFrom(text, first) == expected, text.toPercentEncoding().constData());
            }
            // A limit of 2 keeps only the first lines, never more than exist: one line stays one
            // line.
            QCOMPARE(splitLines(text, 2), lines.first(qMin<qsizetype>(2, lines.size())));
        }
    }

    // Bytes that form valid UTF-8 decode as UTF-8; otherwise each byte is read as Windows-1252. So
    // `\xe9` gives é and `\x80` gives €, and a UTF-8 sequence cut at the end ("a\xc3") falls back
    // to Ã. Bytes that Windows-1252 leaves undefined keep their own code, and a byte order mark
    // stays in the text.
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9");
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80") << QStringLiteral("caf\u00e9 \u20ac");
        QTest::newRow("undefined 1252 bytes kept")
            << QByteArray("\x81\x9d") << QStringLiteral("\u0081\u009d");
        QTest::newRow("cut UTF-8 sequence") << QByteArray("a\xc3") << QStringLiteral("a\u00c3");
        QTest::newRow("byte order mark kept") << QByteArray("\xef\xbb\xbfx") << QStringLiteral("\ufeffx");
    }

    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeText(bytes), text);
    }

    // Characters in Windows-1252's 0x80-0x9F block map to their byte (€ to 0x80, Ÿ to 0x9F).
    // Latin-1 and ASCII characters keep their own code, and a character outside the code page
    // (U+4E2D) comes back as its code point.
    void windows1252Codes()
    {
        QCOMPARE(windows1252Code(U'\u20ac'), 0x80u);
        QCOMPARE(windows1252Code(U'\u0178'), 0x9Fu);
        QCOMPARE(windows1252Code(U'\u00e9'), 0xE9u);
        QCOMPARE(windows1252Code(U'a'), uint('a'));
        QCOMPARE(windows1252Code(U'\u4e2d'), 0x4E2Du);
    }
};

// These tests need no windows, so a GUI-less application runs them.
QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
