#include "app/translations.h"
#include "skintestsupport.h"
#include "ui/skin/skin.h"
#include "ui/skin/skincache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

// The skin's pictures kept in a cache directory: a later skin takes them from there, pixel for pixel
// the same as drawn from the SVG, and a cache file that is damaged or from another language is never
// shown.
class TestSkinCache : public QObject
{
    Q_OBJECT

    // Every picture of a skin, in a fixed order.
    static QList<QPixmap> picturesOf(const Skin &skin)
    {
        QList<QPixmap> pictures;
        for (int b = 0; b < SkinButtonCount; ++b) {
            for (const ButtonFace face : {ButtonFace::Normal, ButtonFace::Lit, ButtonFace::Sunk})
                pictures.append(skin.buttonFace(SkinButton(b), face));
        }
        for (int p = 0; p < SkinPictureCount; ++p)
            pictures.append(skin.picture(SkinPicture(p)));
        for (int g = 0; g < Skin::DateGlyphCount; ++g)
            pictures.append(skin.dateGlyph(g));
        return pictures;
    }

    static void comparePictures(const Skin &skin, const Skin &drawn)
    {
        const QList<QPixmap> pictures = picturesOf(skin);
        const QList<QPixmap> expected = picturesOf(drawn);
        QCOMPARE(pictures.size(), expected.size());
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            QCOMPARE(pictures[i].devicePixelRatio(), expected[i].devicePixelRatio());
            QCOMPARE(pictures[i].toImage(), expected[i].toImage());
        }
    }

    // The cache's one file, or the empty text when there is not exactly one.
    static QString onlyFile(const QString &directory)
    {
        const QStringList files = QDir(directory).entryList({QStringLiteral("*.raster")}, QDir::Files);
        return files.size() == 1 ? QDir(directory).filePath(files.first()) : QString();
    }

    // A file's inode, which a cache written anew through a temporary file changes.
    static ino_t inodeOf(const QString &path)
    {
        struct stat status
        {
        };
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
    }

private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false")); }

    void cachedPicturesEqualDrawnOnes_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("1.5x") << 1.5;
        QTest::newRow("2x") << 2.0;
    }
    void cachedPicturesEqualDrawnOnes()
    {
        QFETCH(qreal, ratio);
        const QTemporaryDir cache;
        const Skin drawn(ratio);
        const Skin first(ratio, cache.path());
        comparePictures(first, drawn);
        const QString file = onlyFile(cache.path());
        QVERIFY(!file.isEmpty());
        const ino_t written = inodeOf(file);

        const Skin second(ratio, cache.path());
        comparePictures(second, drawn);
        // Taken from the file, not drawn and written again.
        QCOMPARE(inodeOf(file), written);
    }

    void damagedCacheIsDrawnAgain_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short") << QStringLiteral("cut");
        QTest::newRow("one byte of the pixels changed") << QStringLiteral("pixel");
        QTest::newRow("empty") << QStringLiteral("empty");
        QTest::newRow("other bytes of the same length") << QStringLiteral("garbage");
        QTest::newRow("unreadable: a directory in its place") << QStringLiteral("directory");
    }
    void damagedCacheIsDrawnAgain()
    {
        QFETCH(QString, damage);
        const QTemporaryDir cache;
        const Skin drawn(1.0);
        {
            const Skin filling(1.0, cache.path());
        }
        const QString file = onlyFile(cache.path());
        QFile content(file);
        QVERIFY(content.open(QIODevice::ReadWrite));
        const qint64 size = content.size();
        if (damage == QLatin1String("cut")) {
            QVERIFY(content.resize(size / 2));
        } else if (damage == QLatin1String("pixel")) {
            content.seek(size / 2);
            char byte = 0;
            content.getChar(&byte);
            content.seek(size / 2);
            content.putChar(char(byte ^ 0x40));
        } else if (damage == QLatin1String("empty")) {
            QVERIFY(content.resize(0));
        } else if (damage == QLatin1String("garbage")) {
            content.seek(0);
            content.write(QByteArray(size, '\x5a'));
        } else {
            content.close();
            QVERIFY(QFile::remove(file));
            QVERIFY(QDir().mkdir(file));
        }
        content.close();

        const Skin skin(1.0, cache.path());
        comparePictures(skin, drawn);
        if (damage != QLatin1String("directory")) {
            // Written anew, and good: the next skin takes it as it is.
            const ino_t rewritten = inodeOf(file);
            const Skin next(1.0, cache.path());
            QCOMPARE(inodeOf(file), rewritten);
            comparePictures(next, drawn);
        }
    }

    // The ratios keep files of their own; pictures from another skin or language are never read, and
    // their file goes once the new one is written.
    void filesAreKeptPerRatioAndSources()
    {
        const QTemporaryDir cache;
        QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgba(10, 20, 30, 40));
        const SkinImages images{{7, 2.0, image}};
        SkinCache(cache.path(), "english").write(2.0, images);
        SkinCache(cache.path(), "english").write(1.0, images);
        const std::optional<SkinImages> read = SkinCache(cache.path(), "english").read(2.0);
        QVERIFY(read && read->size() == 1);
        QCOMPARE(read->front().place, 7);
        QCOMPARE(read->front().ratio, 2.0);
        QCOMPARE(read->front().image, image);

        QVERIFY(!SkinCache(cache.path(), "german").read(2.0));
        SkinCache(cache.path(), "german").write(2.0, images);
        QVERIFY(!QFile::exists(SkinCache(cache.path(), "english").filePath(2.0)));
        QVERIFY(SkinCache(cache.path(), "english").read(1.0));
        QVERIFY(!SkinCache(QString(), "english").read(1.0));
    }

    // Last: the program stays in German after it.
    void anotherLanguageDrawsItsOwnPictures()
    {
        const QTemporaryDir cache;
        const Skin english(1.0, cache.path());
        const QString englishFile = onlyFile(cache.path());
        QCOMPARE(installTranslation(*QCoreApplication::instance(), {QStringLiteral("de")}),
                 QStringLiteral("de"));
        const Skin drawn(1.0);
        const Skin german(1.0, cache.path());
        comparePictures(german, drawn);
        QVERIFY(german.buttonFace(SkinButton::Add, ButtonFace::Normal).toImage() !=
                english.buttonFace(SkinButton::Add, ButtonFace::Normal).toImage());
        QVERIFY(onlyFile(cache.path()) != englishFile);
    }
};

QTEST_MAIN(TestSkinCache)
#include "tst_skincache.moc"
