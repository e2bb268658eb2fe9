/*
 * Keeps two flags for the process-wide audio session, active and other audio playing, with one
 * mutex guarding both in each method that reads or writes them.
 */
#include "host/device/AVAudioSession.h"

namespace host {

AVAudioSession* AVAudioSession::sharedInstance()
{
    static AVAudioSession s_session;
    return &s_session;
}

bool AVAudioSession::isOtherAudioPlaying() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_otherAudioPlaying;
}

void AVAudioSession::setOtherAudioPlaying(bool playing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_otherAudioPlaying = playing;
}

bool AVAudioSession::setActive(bool active)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_active = active;
    // Only activation clears the other audio's flag; deactivating does not bring that audio back.
    if (active)
    {
        m_otherAudioPlaying = false;
    }
    return true;
}

bool AVAudioSession::isActive() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_active;
}

void AVAudioSession::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_active = false;
    m_otherAudioPlaying = false;
}

} // namespace host
