#pragma once

#include "core/seams/printing.h"
#include "services/pluginlibrary.h"

// The default printer through the printing plugin, loaded on the first question about printers.
// Without the plugin there is no default printer, and opening one fails with the reason.
class LoadedPrinting final : public Printing
{
public:
    explicit LoadedPrinting(QStringList pluginDirectories = ::pluginDirectories());
    ~LoadedPrinting() override;
    LoadedPrinting(const LoadedPrinting &) = delete;
    LoadedPrinting &operator=(const LoadedPrinting &) = delete;

    bool hasDefaultPrinter() const override;
    QString defaultPrinterName() const override;
    std::unique_ptr<PrinterPage> openDefaultPrinter(QString *error) override;

private:
    Printing *printing() const;

    QStringList m_pluginDirectories;
    mutable std::unique_ptr<Printing> m_printing;
    mutable QString m_loadError;
    mutable bool m_loadTried = false;
};
