/*
 * Fills the working column of a sound table from the desktop's sound theme. For each entry of a
 * fixed scheme, the first of its theme names that the caller's finder resolves gives one file, and
 * that file is written to every event the entry lists. The search itself is the finder callback's
 * work.
 */
#include "core/sound/autoassign.h"

#include "core/sound/soundtable.h"

const QList<SchemeSound> &autoAssignScheme()
{
    using E = SoundEvent;
    // A function-local static, built once on the first call, so the returned reference stays valid
    // for the rest of the run.
    static const QList<SchemeSound> scheme = {
        {{QStringLiteral("bell"), QStringLiteral("message")}, {E::AddNote, E::EditNote, E::PrintNote}},
        {{QStringLiteral("dialog-information")}, {E::DeleteNote}},
        {{QStringLiteral("dialog-warning")}, {E::Option, E::Help, E::About}},
        {{QStringLiteral("menu-popup")}, {E::LockNote}},
        {{QStringLiteral("window-new")}, {E::ViewNote, E::TrayIcon}},
        {{QStringLiteral("window-maximized")}, {E::Date, E::OkButton}},
        {{QStringLiteral("window-minimized")}, {E::Minimize, E::CancelButton}},
        {{QStringLiteral("window-close")}, {E::HideNote}},
        {{QStringLiteral("desktop-login"), QStringLiteral("service-login")}, {E::StartQuillbox}},
    };
    return scheme;
}

void autoAssignSounds(SoundTable &table, const std::function<QString(const QString &)> &findSound)
{
    for (const SchemeSound &sound : autoAssignScheme()) {
        // Each findSound call overwrites this, so when no name resolves, the last empty result is
        // written and those events go silent.
        QString file;
        for (const QString &name : sound.themeNames) {
            file = findSound(name);
            if (!file.isEmpty())
                break;
        }
        for (const SoundEvent event : sound.events)
            table.setFile(event, SoundTable::Column::Working, file);
    }
}
