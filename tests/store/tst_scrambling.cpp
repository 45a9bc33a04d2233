/*
 * Checks the scrambling of protected note content: ScrambleContent against a plain restatement of
 * its formula, round trips through UnscrambleContent, and the key block's size, salt range and
 * password check. The 13-byte key block goes in front of the scrambled bytes, and
 * UnscrambleContent takes the two joined. FakeRandom is scripted with the values that MakeKeyBlock
 * and MakeKeyBlockFor draw, so each key block comes out the same on every run.
 */
#include "core/store/scrambling.h"
#include "fakeservices.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The scrambling written out the plain way, with full sums: the oracle for the fast version.
QByteArray scrambledSlowly(const QByteArray &keyBlock, const QByteArray &plain)
{
    // Starting from the key block makes the first sum cover all 13 of its bytes; later sums slide
    // onto scrambled output.
    QByteArray out = keyBlock;
    long long sum = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // Every 11 bytes the sum is retaken over the 13 bytes output last; at i = 11 that is the
        // last two key block bytes and the first 11 scrambled ones.
        if (i % 11 == 0) {
            sum = 0;
            for (qsizetype k = out.size() - 13; k < out.size(); ++k)
                sum += static_cast<unsigned char>(out[k]);
        }
        const int c = static_cast<unsigned char>(plain[i]);
        // Only printable ASCII, 32 to 126, is shifted modulo 95 and so stays printable; any other
        // byte passes through unchanged.
        out += (c >= 32 && c <= 126) ? char(32 + (c + sum) % 95) : plain[i];
    }
    // Drops the key block, leaving output exactly as long as the input.
    return out.sliced(13);
}

QByteArray randomBytes(QRandomGenerator &generator, qsizetype size, bool printableOnly)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(printableOnly ? generator.bounded(32, 127) : generator.bounded(256));
    return bytes;
}

} // namespace

class TestScrambling final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownAnswer()
    {
        // Sum of "ABCDEFGHIJKLM" is 923; 'a' (97) becomes 32 + (97 + 923) % 95 = 102, 'f'.
        QCOMPARE(ScrambleContent("ABCDEFGHIJKLM", "a"), QByteArray("f"));
        QCOMPARE(UnscrambleContent("ABCDEFGHIJKLMf"), QByteArray("a"));
    }

    void matchesPlainFormulaAndRoundTrips_data()
    {
        QTest::addColumn<QByteArray>("plain");
        // A fixed seed gives the same rows on every run.
        QRandomGenerator generator(20240315);
        QTest::newRow("empty") << QByteArray();
        // The sums change before the 12th and the 23rd byte: runs of exactly 11, one more, two runs.
        for (const int length : {1, 10, 11, 12, 22, 23, 24, 1000})
            QTest::addRow("printable %d", length) << randomBytes(generator, length, true);
        // Twenty rows of 1 to 299 bytes each, control and high bytes included.
        for (int round = 0; round < 20; ++round)
            QTest::addRow("any bytes %d", round) << randomBytes(generator, generator.bounded(1, 300), false);
        // Long enough for every sum and every shift to occur many times over.
        QTest::newRow("any bytes, 64 KiB") << randomBytes(generator, 64 * 1024, false);
        // CR, LF, tab and every UTF-8 byte of the accented letters and the euro sign fall outside
        // 32 to 126, so all must come back untouched.
        QTest::newRow("line ends, tabs, UTF-8")
            << QStringLiteral("Caf\u00e9 \u20ac\r\n\tna\u00efve line\r\nend\r\n").toUtf8();
    }

    void matchesPlainFormulaAndRoundTrips()
    {
        QFETCH(QByteArray, plain);
        FakeRandom random;
        random.script({0.3, 0.1, 0.99, 0.0, 0.5, 0.7, 0.25});
        const QByteArray keyBlock = MakeKeyBlock(QStringLiteral("pw"), random);
        const QByteArray scrambled = ScrambleContent(keyBlock, plain);
        QCOMPARE(scrambled, scrambledSlowly(keyBlock, plain));
        QCOMPARE(UnscrambleContent(keyBlock + scrambled), plain);
        // Byte by byte: non-printable bytes stay put and printable ones remain printable.
        for (qsizetype i = 0; i < plain.size(); ++i) {
            const auto byte = static_cast<unsigned char>(plain[i]);
            if (byte < 32 || byte > 126)
                QCOMPARE(scrambled[i], plain[i]);
            else
                QVERIFY(scrambled[i] >= 32 && scrambled[i] <= 126);
        }
    }

    // A short note keeps no run of 11 bytes in the clear, whatever salts the generator gives (one
    // salt in 95 or so leaves a run unshifted); with a generator that repeats itself the block is
    // still one the password opens.
    void keyBlockForKeepsNoRunInTheClear()
    {
        // Forty bytes, so runs start at 0, 11, 22 and 33, the last only seven bytes long.
        const QByteArray plain = "pin 1234\r\ncard 5678\r\nsafe 2468 at home\r\n";
        QRandomGenerator generator(20261214);
        QList<double> values;
        // Drawn ahead from a fixed seed and fed in order, so a failing salt repeats on the next
        // run.
        for (int i = 0; i < 7 * 16 * 400; ++i)
            values.append(generator.generateDouble());
        FakeRandom random;
        random.script(values);
        for (int note = 0; note < 400; ++note) {
            const QByteArray keyBlock = MakeKeyBlockFor(QStringLiteral("abc"), random, plain);
            QVERIFY(keyBlockMatchesPassword(keyBlock, QStringLiteral("abc")));
            const QByteArray scrambled = ScrambleContent(keyBlock, plain);
            QCOMPARE(UnscrambleContent(keyBlock + scrambled), plain);
            // Each 11-byte run, the span one sum covers, must differ from the plain bytes
            // somewhere; mid clips the last run short.
            for (qsizetype start = 0; start < plain.size(); start += 11)
                QVERIFY2(scrambled.mid(start, 11) != plain.mid(start, 11), scrambled.constData());
        }
        FakeRandom same;
        same.script({0.5});
        const QByteArray keyBlock = MakeKeyBlockFor(QStringLiteral("abc"), same, plain);
        QVERIFY(keyBlockMatchesPassword(keyBlock, QStringLiteral("abc")));
        QCOMPARE(UnscrambleContent(keyBlock + ScrambleContent(keyBlock, plain)), plain);
    }

    void shortStoredContentGivesNothing()
    {
        // Twelve bytes is shorter than a key block and thirteen is a key block with nothing after
        // it; both give an empty result.
        QCOMPARE(UnscrambleContent("ABCDEFGHIJKL"), QByteArray());
        QCOMPARE(UnscrambleContent("ABCDEFGHIJKLM"), QByteArray());
    }

    void keyBlockSaltStaysInRange_data()
    {
        QTest::addColumn<double>("r");
        // 0.0 and a value just below 1 push the salt to both ends of its range.
        QTest::newRow("lowest") << 0.0;
        QTest::newRow("highest") << 0.999999999;
        QTest::newRow("middle") << 0.5;
    }

    void keyBlockSaltStaysInRange()
    {
        QFETCH(double, r);
        FakeRandom random;
        random.script({r});
        const QByteArray keyBlock = MakeKeyBlock(QStringLiteral("secret"), random);
        QCOMPARE(keyBlock.size(), 13);
        // The first byte avoids 32 and 33, so it lies in 34 to 126; the rest lie in 32 to 126.
        QVERIFY(keyBlock[0] != ' ' && keyBlock[0] != '!');
        QVERIFY(keyBlock[0] >= 34 && keyBlock[0] <= 126);
        for (const char byte : keyBlock)
            QVERIFY(byte >= 32 && byte <= 126);
    }

    void passwordCheck_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("tried");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << "ab"
                              << "ab" << true;
        // Trailing spaces do not count: a password is compared as if padded with spaces.
        QTest::newRow("padded with spaces") << "ab"
                                            << "ab    " << true;
        QTest::newRow("some spaces") << "ab"
                                     << "ab  " << true;
        QTest::newRow("other case") << "ab"
                                    << "AB" << false;
        QTest::newRow("leading space") << "ab"
                                       << " ab" << false;
        // Empty matches six spaces, since both pad to the same six characters.
        QTest::newRow("six spaces are a password") << "      "
                                                   << "" << true;
        QTest::newRow("six spaces differ from a letter") << "      "
                                                         << "a" << false;
        // Characters past the sixth are ignored.
        QTest::newRow("only six characters count") << "abcdef"
                                                   << "abcdefXYZ" << true;
        QTest::newRow("accented") << QStringLiteral("\u00e9t\u00e9") << QStringLiteral("\u00e9t\u00e9")
                                  << true;
        QTest::newRow("accent matters") << QStringLiteral("\u00e9t\u00e9") << "ete" << false;
    }

    void passwordCheck()
    {
        QFETCH(QString, password);
        QFETCH(QString, tried);
        QFETCH(bool, matches);
        FakeRandom random;
        random.script({0.42, 0.13, 0.77, 0.05, 0.91, 0.66, 0.38});
        QCOMPARE(keyBlockMatchesPassword(MakeKeyBlock(password, random), tried), matches);
    }

    void freshSaltEveryTime()
    {
        FakeRandom random;
        // Both calls draw from this one script in turn, so the second salt comes from later
        // values.
        random.script({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.15, 0.25, 0.35, 0.45, 0.55});
        const QByteArray first = MakeKeyBlock(QStringLiteral("pw"), random);
        const QByteArray second = MakeKeyBlock(QStringLiteral("pw"), random);
        QVERIFY(first != second);
        QVERIFY(keyBlockMatchesPassword(first, QStringLiteral("pw")));
        QVERIFY(keyBlockMatchesPassword(second, QStringLiteral("pw")));
    }

    void passwordCharactersCountWithTheirOldCodes()
    {
        // The euro sign is 0x80 on the old desktop: a key block made there with salt "AAAAAAA" has
        // the check byte 32 + (128 + 65 + 131 - 65) % 95 = 101, "e", first; spaces give "d".
        QVERIFY(keyBlockMatchesPassword("AAAAAAAeddddd", QStringLiteral("\u20ac")));
        QVERIFY(!keyBlockMatchesPassword("AAAAAAAeddddd", QStringLiteral("e")));
        // A 12-byte block is refused even with the right password.
        QVERIFY(!keyBlockMatchesPassword("AAAAAAAedddd", QStringLiteral("\u20ac")));
    }
};

// Runs the tests with a core application only, no GUI.
QTEST_GUILESS_MAIN(TestScrambling)
#include "tst_scrambling.moc"
