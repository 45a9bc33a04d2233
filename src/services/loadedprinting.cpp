/*
 * Loads the printing plugin at most once, on the first call to printing(), and forwards each
 * question to the object it created. A failed load keeps its reason in m_loadError, which
 * openDefaultPrinter hands back; the two questions answer no printer and an empty name.
 */
#include "services/loadedprinting.h"

#include "services/plugins/pluginentries.h"

#include <QCoreApplication>

LoadedPrinting::LoadedPrinting(QStringList pluginDirectories)
    : m_pluginDirectories(std::move(pluginDirectories))
{
}
LoadedPrinting::~LoadedPrinting() = default;

Printing *LoadedPrinting::printing() const
{
    // Only the first call searches the directories; after a failure every later call returns null
    // without trying again.
    if (!m_loadTried) {
        m_loadTried = true;
        QString reason;
        if (const auto create = reinterpret_cast<CreatePrintingFunction>(resolvePluginEntry(
                m_pluginDirectories, QStringLiteral("quillbox-printing"), CreatePrintingEntry, &reason)))
            m_printing.reset(create());
        else
            m_loadError = QCoreApplication::translate("Printing", "Printing support could not be loaded: %1")
                              .arg(reason);
    }
    return m_printing.get();
}

bool LoadedPrinting::hasDefaultPrinter() const
{
    return printing() && m_printing->hasDefaultPrinter();
}

QString LoadedPrinting::defaultPrinterName() const
{
    return printing() ? m_printing->defaultPrinterName() : QString();
}

std::unique_ptr<PrinterPage> LoadedPrinting::openDefaultPrinter(QString *error)
{
    // error is written without a check, so callers must pass a valid pointer.
    if (!printing()) {
        *error = m_loadError;
        return nullptr;
    }
    return m_printing->openDefaultPrinter(error);
}
