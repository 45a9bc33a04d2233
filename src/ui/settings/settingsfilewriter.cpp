/*
 * Collects the window's position in twips and the fonts that List1 and Text1 show. It hands them,
 * with the settings and the note collection, to WriteSettingsFile and returns its result
 * unchanged.
 */
#include "ui/settings/settingsfilewriter.h"

#include "core/fonts/fontrules.h"
#include "core/settings/writesettings.h"
#include "core/store/notestore.h"
#include "ui/forms/form1.h"

#include <QListWidget>
#include <QPlainTextEdit>

FontChoice fontChoiceOf(const QWidget *widget)
{
    return {plainFamilyName(widget->font().family()), widget->font().pointSizeF()};
}

WriteResult SettingsFileWriter::write() const
{
    const QPoint position = m_form.positionTwips();
    const WindowState window{double(position.x()), double(position.y()),
                             fontChoiceOf(m_form.controls().List1), fontChoiceOf(m_form.controls().Text1)};
    return WriteSettingsFile(m_settings, m_store.collection(), m_dataDirectory, window);
}
