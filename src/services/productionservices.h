/*
 * Holds one instance of every production service for the program's life and hands them to the core
 * as one Services value. Each member is built when this object is, but the sound, printing and
 * spelling services defer their heavy loading until first use.
 */
#pragma once

#include "core/seams/services.h"
#include "services/dialogmessageboxes.h"
#include "services/hunspellchecker.h"
#include "services/loadedprinting.h"
#include "services/loadedsoundplayer.h"
#include "services/mersennerandom.h"
#include "services/processlauncher.h"
#include "services/systemclock.h"
#include "services/systemtrayicon.h"

// The real implementation of every seam, owned in one place for the life of the program.
class ProductionServices
{
public:
    explicit ProductionServices(const QIcon &trayIcon) : m_trayIcon(trayIcon) {}

    Services services()
    {
        // forDesktop always returns an object, so m_spelling is never null here.
        return Services{m_messageBoxes, m_soundPlayer, m_launcher, m_trayIcon,
                        m_printing,     m_clock,       m_random,   *m_spelling};
    }

private:
    DialogMessageBoxes m_messageBoxes;
    LoadedSoundPlayer m_soundPlayer;
    ProcessLauncher m_launcher;
    SystemTrayIcon m_trayIcon;
    LoadedPrinting m_printing;
    SystemClock m_clock;
    MersenneRandom m_random;
    // forDesktop picks the dictionary now; the dictionary itself is loaded only when first asked
    // for.
    std::unique_ptr<HunspellChecker> m_spelling = HunspellChecker::forDesktop();
};
