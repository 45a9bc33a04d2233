#include "services/plugins/canberrasoundplayer.h"

#include <QFile>

#include <canberra.h>

namespace {
// Every sound shares one id, so cancelling it cuts off whatever is playing.
constexpr uint32_t SoundId = 1;

ca_context *createContext()
{
    ca_context *context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return nullptr;
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Quillbox", CA_PROP_APPLICATION_ID, "quillbox",
                            nullptr);
    return context;
}

// A context whose sound server went away (a restart of PulseAudio or PipeWire) answers every later
// request with these, and never connects again by itself.
bool lostServer(int result)
{
    return result == CA_ERROR_STATE || result == CA_ERROR_DISCONNECTED;
}
} // namespace

CanberraSoundPlayer::CanberraSoundPlayer() : m_context(createContext()) {}

CanberraSoundPlayer::~CanberraSoundPlayer()
{
    if (m_context)
        ca_context_destroy(m_context);
}

void CanberraSoundPlayer::play(const QString &filePath)
{
    stop();
    if (!m_context || filePath.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(filePath);
    int result = startPlaying(path);
    if (lostServer(result)) {
        ca_context_destroy(m_context);
        m_context = createContext();
        result = m_context ? startPlaying(path) : CA_ERROR_STATE;
    }
    m_mayBePlaying = result == CA_SUCCESS;
}

int CanberraSoundPlayer::startPlaying(const QByteArray &path)
{
    // The user's files change on disk; a cached sample would keep playing the old content.
    return ca_context_play(m_context, SoundId, CA_PROP_MEDIA_FILENAME, path.constData(),
                           CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
}

void CanberraSoundPlayer::stop()
{
    if (m_context && m_mayBePlaying)
        ca_context_cancel(m_context, SoundId);
    m_mayBePlaying = false;
}
