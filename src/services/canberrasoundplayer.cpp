#include "services/canberrasoundplayer.h"

#include <QFile>

#include <canberra.h>

namespace {
// Every sound shares one id, so cancelling it cuts off whatever is playing.
constexpr uint32_t SoundId = 1;
} // namespace

CanberraSoundPlayer::CanberraSoundPlayer()
{
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return;
    }
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Quillbox", CA_PROP_APPLICATION_ID,
                            "quillbox", nullptr);
}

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
    // The user's files change on disk; a cached sample would keep playing the old content.
    const QByteArray path = QFile::encodeName(filePath);
    m_mayBePlaying = ca_context_play(m_context, SoundId, CA_PROP_MEDIA_FILENAME, path.constData(),
                                     CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr) == CA_SUCCESS;
}

void CanberraSoundPlayer::stop()
{
    if (m_context && m_mayBePlaying)
        ca_context_cancel(m_context, SoundId);
    m_mayBePlaying = false;
}
