#pragma once

#include "app/program.h"
#include "fakeservices.h"
#include "forms/form1.h"
#include "skin/skin.h"

#include <QFile>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// One skin for a whole test run; a picture not yet drawn only warns.
inline std::unique_ptr<Skin> makeTestSkin()
{
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    return std::make_unique<Skin>(1.0);
}

// A running program on its own data directory: the notes written through the note store in the
// given order (note k has the content "content of " + its subject), listed in List1, the main
// window shown, animation off so that dialogs open at full size at once.
class ProgramFixture
{
public:
    ProgramFixture(const Skin &skin, const QStringList &subjects, const QString &directory = {})
        : m_directoryPath((directory.isEmpty() ? m_directory.path() : directory) + QLatin1Char('/')),
          program(m_directoryPath, fakes.services(), skin)
    {
        for (qsizetype k = subjects.size() - 1; k >= 0; --k)
            program.store().SaveNewNote(subjects[k], contentOf(subjects[k]));
        QListWidget *list = program.form().controls().List1;
        for (const NoteRecord &record : program.store().collection().records())
            list->addItem(record.subject);
        list->setCurrentRow(-1);
        program.form().frameOptions().animation = false;
        program.form().layoutMainWindow({});
        program.form().show();
    }

    static QString contentOf(const QString &subject) { return QStringLiteral("content of ") + subject; }

    bool exposed() { return QTest::qWaitForWindowExposed(&program.form()); }
    const QString &directory() const { return m_directoryPath; }

    QByteArray noteFileBytes(int n)
    {
        QFile file(program.store().noteFilePath(n));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Selects row n - 1 and shows what the content box shows for a fresh selection.
    void select(int n)
    {
        program.form().controls().List1->setCurrentRow(n - 1);
        program.store().setNoteUnlocked(false);
        program.form().controls().Text1->setPlainText(program.store().ReadNoteText(n));
    }

private:
    QTemporaryDir m_directory;
    QString m_directoryPath;

public:
    FakeServices fakes;
    Program program;
};
