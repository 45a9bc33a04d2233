#pragma once

#include "core/files/safefile.h"
#include "core/settings/settings.h"

#include <QString>

class Form1;
class NoteStore;
class QWidget;

// Writes quillbox.ini from memory: the settings, the two screen fonts as the controls hold them, the
// window's position and the notes in list order.
class SettingsFileWriter
{
public:
    SettingsFileWriter(const Settings &settings, const NoteStore &store, const Form1 &form,
                       QString dataDirectory)
        : m_settings(settings), m_store(store), m_form(form), m_dataDirectory(std::move(dataDirectory))
    {
    }

    WriteResult write() const;

private:
    const Settings &m_settings;
    const NoteStore &m_store;
    const Form1 &m_form;
    QString m_dataDirectory;
};

// The font a control shows, as the settings file keeps it.
FontChoice fontChoiceOf(const QWidget *widget);
