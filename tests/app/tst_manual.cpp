// The manual F1 opens is one self-contained HTML file: it must show whole without a network and with
// no file beside it, and every link inside it must lead somewhere.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class TestManual final : public QObject
{
    Q_OBJECT

    QString m_html;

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
};

QTEST_GUILESS_MAIN(TestManual)
#include "tst_manual.moc"
