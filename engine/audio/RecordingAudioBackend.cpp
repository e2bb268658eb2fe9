/*
 * Makes no sound: it logs the commands it receives and keeps a small model of what would be
 * playing. A command is logged first and then applied, so calls without effect, such as pausing
 * when nothing plays, still appear in the log. Plays always succeed and nothing ends by itself;
 * music and effects last until a later call changes them. countCalls reads the log, while
 * isMusicPlaying and isEffectPaused read the model.
 */
#include "RecordingAudioBackend.h"

namespace CocosDenshion {

RecordingAudioBackend::RecordingAudioBackend()
    : m_musicPlaying(false)
    , m_musicPaused(false)
{}

void RecordingAudioBackend::record(const char* op, const std::string& path, bool loop,
                                   unsigned int soundId, float volume)
{
    m_calls.push_back(AudioCall{op, path, loop, soundId, volume});
}

int RecordingAudioBackend::countCalls(const std::string& op, const std::string& path) const
{
    int count = 0;
    for (const AudioCall& call : m_calls)
    {
        // An empty path matches any path. After playing a.wav and b.wav, "playEffect" counts 2
        // with no path and 1 with a.wav.
        if (call.op == op && (path.empty() || call.path == path))
            ++count;
    }
    return count;
}

bool RecordingAudioBackend::isEffectPaused(unsigned int soundId) const
{
    auto it = m_effects.find(soundId);
    // An unknown or stopped effect answers false, just like one that is playing.
    return it != m_effects.end() && it->second.paused;
}

void RecordingAudioBackend::preloadMusic(const std::string& path)
{
    record("preloadMusic", path);
}

bool RecordingAudioBackend::playMusic(const std::string& path, bool loop)
{
    record("playMusic", path, loop);
    m_musicPath = path;
    m_musicPlaying = true;
    m_musicPaused = false;
    return true;
}

void RecordingAudioBackend::stopMusic(bool releaseData)
{
    // The log entry has no field for releaseData, so it is stored in loop; read it that way for
    // stopMusic.
    record("stopMusic", std::string(), releaseData);
    m_musicPlaying = false;
    m_musicPaused = false;
    // A path that is kept lets rewindMusic start the stopped music again.
    if (releaseData)
        m_musicPath.clear();
}

void RecordingAudioBackend::pauseMusic()
{
    record("pauseMusic");
    // Guarded so that the paused flag is only set while there is music to pause.
    if (m_musicPlaying)
        m_musicPaused = true;
}

void RecordingAudioBackend::resumeMusic()
{
    record("resumeMusic");
    m_musicPaused = false;
}

void RecordingAudioBackend::rewindMusic()
{
    record("rewindMusic");
    // Rewinding restarts stopped music from the top, as a player would.
    if (!m_musicPath.empty())
    {
        m_musicPlaying = true;
        m_musicPaused = false;
    }
}

bool RecordingAudioBackend::isMusicPlaying()
{
    return m_musicPlaying && !m_musicPaused;
}

void RecordingAudioBackend::setMusicVolume(float volume)
{
    record("setMusicVolume", std::string(), false, 0, volume);
}

bool RecordingAudioBackend::playEffect(unsigned int soundId, const std::string& path, bool loop)
{
    record("playEffect", path, loop, soundId);
    // A repeated id replaces its earlier entry and starts unpaused.
    m_effects[soundId] = Effect{path, loop, false};
    return true;
}

void RecordingAudioBackend::pauseEffect(unsigned int soundId)
{
    record("pauseEffect", std::string(), false, soundId);
    auto it = m_effects.find(soundId);
    if (it != m_effects.end())
        it->second.paused = true;
}

void RecordingAudioBackend::resumeEffect(unsigned int soundId)
{
    record("resumeEffect", std::string(), false, soundId);
    auto it = m_effects.find(soundId);
    if (it != m_effects.end())
        it->second.paused = false;
}

void RecordingAudioBackend::stopEffect(unsigned int soundId)
{
    record("stopEffect", std::string(), false, soundId);
    m_effects.erase(soundId);
}

void RecordingAudioBackend::pauseAllEffects()
{
    record("pauseAllEffects");
    // Marks only effects present now; one played afterwards starts unpaused.
    for (auto& entry : m_effects)
        entry.second.paused = true;
}

void RecordingAudioBackend::resumeAllEffects()
{
    record("resumeAllEffects");
    for (auto& entry : m_effects)
        entry.second.paused = false;
}

void RecordingAudioBackend::stopAllEffects()
{
    record("stopAllEffects");
    m_effects.clear();
}

void RecordingAudioBackend::preloadEffect(const std::string& path)
{
    record("preloadEffect", path);
}

void RecordingAudioBackend::unloadEffect(const std::string& path)
{
    record("unloadEffect", path);
    // Drops every effect started from this path, whatever its id. erase() returns the next entry,
    // so the iterator advances by hand only when nothing was removed.
    for (auto it = m_effects.begin(); it != m_effects.end();)
    {
        if (it->second.path == path)
            it = m_effects.erase(it);
        else
            ++it;
    }
}

void RecordingAudioBackend::setEffectsVolume(float volume)
{
    // The volume goes into the log alone; the effects in the model carry none.
    record("setEffectsVolume", std::string(), false, 0, volume);
}

} // namespace CocosDenshion
