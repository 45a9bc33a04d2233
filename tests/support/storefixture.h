/*
 * Gives a test a note store on a data directory, which is a temporary one the fixture owns unless
 * a directory is given, built with the fixture's own FakeClock and FakeRandom. It also has helpers
 * that write and read a note file's bytes directly and that list notes before loading them. The
 * member order matters: m_temporary and m_directory are declared before clock, random and store,
 * so the path and the fakes exist when the store is built in the initializer list.
 */
#pragma once

#include "core/store/notestore.h"
#include "fakeservices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A data directory of its own, a store on it with a fixed clock, and raw access to the files.
class StoreFixture
{
public:
    StoreFixture() : StoreFixture(QString()) {}
    // An empty directory means the fixture's own temporary one; a given directory is used as is,
    // so it must already end in a slash, because path() appends the base name directly.
    explicit StoreFixture(const QString &directory)
        : m_directory(directory.isEmpty() ? m_temporary.path() + QLatin1Char('/') : directory),
          store(std::make_unique<NoteStore>(m_directory, clock, random))
    {
    }

    QString directory() const { return m_directory; }
    QString path(const QString &fileBaseName) const
    {
        // For a directory "/tmp/x/" and a base name "quil0001" this gives "/tmp/x/quil0001.nte".
        return m_directory + fileBaseName + QLatin1String(".nte");
    }

    void writeRaw(const QString &fileBaseName, const QByteArray &bytes) const
    {
        QFile file(path(fileBaseName));
        // QVERIFY and QCOMPARE return only from this void helper on failure, not from the test
        // that called it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray readRaw(const QString &fileBaseName) const
    {
        QFile file(path(fileBaseName));
        // A file that cannot be opened reads as the marker "<unreadable>" rather than as empty
        // bytes, so a comparison with an expected empty file cannot pass by accident.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Lists the notes as the settings would, then loads them.
    QList<LoadProblem> load(const QStringList &fileBaseNames)
    {
        NoteCollection listed;
        for (const QString &name : fileBaseNames) {
            NoteRecord record;
            record.fileBaseName = name;
            listed.append(record);
        }
        // The store loads only the notes it has been given as listed, each record carrying nothing
        // but its file base name.
        store->setListedNotes(listed);
        return store->LoadAllNotes();
    }

private:
    QTemporaryDir m_temporary;
    QString m_directory;

public:
    FakeClock clock;
    FakeRandom random;
    std::unique_ptr<NoteStore> store;
};
