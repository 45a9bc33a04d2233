#pragma once

#include "core/settings/writesettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// The bytes of a literal that holds NULs, without the closing one.
template <qsizetype N> QByteArray withNuls(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

// A temporary data directory, with its closing "/" as the program names it.
class DataDirectory
{
public:
    DataDirectory() { QVERIFY(m_dir.isValid()); }

    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString &name) const { return path() + name; }

    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile out(file(name));
        QVERIFY2(out.open(QIODevice::WriteOnly), qPrintable(out.errorString()));
        QCOMPARE(out.write(bytes), bytes.size());
    }

    QByteArray read(const QString &name) const
    {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};

// Makes one file unreadable for this thread while it lives. chmod alone does not stop root, so a
// root test also takes another file-system user, which drops root's right to override permissions.
class UnreadableFile
{
public:
    explicit UnreadableFile(const QString &path)
    {
        ::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0755);
        ::chmod(QFile::encodeName(path).constData(), 0);
        if (::geteuid() == 0)
            ::setfsuid(NobodyId);
    }
    ~UnreadableFile()
    {
        if (::geteuid() == 0)
            ::setfsuid(0);
    }
    Q_DISABLE_COPY_MOVE(UnreadableFile)

private:
    static constexpr uid_t NobodyId = 65534;
};

// Printed when two settings differ: the whole state in the file's own form, plus the position.
inline char *toString(const Settings &settings)
{
    const WindowState window{0,
                             0,
                             {settings.font_name, double(settings.font_size)},
                             {settings.font_name1, double(settings.font_size1)}};
    QByteArray text = settingsFileBytes(settings, {}, {}, window);
    text +=
        "last_x " + QByteArray::number(settings.last_x) + " last_y " + QByteArray::number(settings.last_y);
    return qstrdup(text.constData());
}
