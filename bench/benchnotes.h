#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A data directory as a user's after some use: 400 notes of 4 KiB listed in the settings file.
inline void makeNotes(const QString &dir)
{
    constexpr int NoteCount = 400;

    QByteArray ini = "[Notes]\r\nsort_mode= 0 \r\n";
    const QByteArray body = QByteArray(4000, 'x') + "\r\n";
    for (int n = 1; n <= NoteCount; ++n) {
        const QByteArray name = QStringLiteral("quil%1").arg(n, 4, 10, QLatin1Char('0')).toLatin1();
        QFile file(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".nte"));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("q01001\r\n20240101120000\r\n20240101120000\r\nSubject " + name + "\r\n!" + body);
        ini += "note_filename=" + name + "\r\n";
    }
    QFile settings(dir + QStringLiteral("/quillbox.ini"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(ini);
}
