#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <random>

// A data directory as a user's after long use, written byte by byte as the file format says, not
// through the program's own code: 400 notes listed in the settings file, subjects of 20 to 60
// characters, contents of 200 bytes to 4 KiB, every tenth note protected (a key block and scrambled
// text, which start-up only lists). The same seed gives the same notes in every run.
inline void makeGeneratedNotes(const QString &dir)
{
    constexpr int NoteCount = 400;
    constexpr int KeyBlockBytes = 13;

    std::mt19937 random(20240101);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    const auto printable = [&between](int length) {
        QByteArray text(length, ' ');
        for (char &c : text)
            c = char(between(33, 126));
        return text;
    };
    const auto words = [&between](int length) {
        QByteArray text;
        while (text.size() < length)
            text += QByteArray(between(1, 9), char(between('a', 'z'))) + ' ';
        text.truncate(length);
        return text;
    };

    QByteArray ini = "[Notes]\r\nsort_mode= 0 \r\n";
    for (int n = 1; n <= NoteCount; ++n) {
        const QByteArray name = QStringLiteral("quil%1").arg(n, 4, 10, QLatin1Char('0')).toLatin1();
        const QByteArray subject = words(between(20, 60)).trimmed().leftJustified(20, 'x');
        const int length = between(200, 4096);
        QByteArray content;
        if (n % 10 == 0) {
            // The key block's first byte is never "!", which would mark plain content.
            content = printable(KeyBlockBytes).replace('!', '#') + printable(length - KeyBlockBytes);
        } else {
            content = "!" + words(length - 1);
            for (int line = between(60, 90); line < content.size() - 2; line += between(40, 90))
                content.replace(line, 2, "\r\n");
        }
        QFile file(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".nte"));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("q01001\r\n20240101120000\r\n20240301093000\r\n" + subject + "\r\n" + content + "\r\n");
        ini += "note_filename=" + name + "\r\n";
    }
    QFile settings(dir + QStringLiteral("/quillbox.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(ini);
}
