#ifndef __RECORDING_AUDIO_BACKEND_H__
#define __RECORDING_AUDIO_BACKEND_H__

#include <map>
#include <string>
#include <vector>
#include "AudioBackend.h"

namespace CocosDenshion {

/** One call the engine made, as the silent back end saw it. Fields a call does not use stay
 *  empty/0 (path ""), loop false, soundId 0, volume 0). */
struct AudioCall
{
    std::string op; // the back-end operation: "playMusic", "playEffect", "pauseAllEffects", ...
    std::string path;
    bool loop;
    unsigned int soundId;
    float volume;
};

/** The silent back end of tests and headless runs: plays nothing, records every call and keeps
 *  the state a real player would have (music playing or paused, effects paused), so callers see
 *  the same answers as with sound. Effects never end by themselves. */
class RecordingAudioBackend : public AudioBackend
{
public:
    RecordingAudioBackend();

    const char* name() const override { return "silent"; }
    bool producesSound() const override { return false; }

    void preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() override;
    void setMusicVolume(float volume) override;

    bool playEffect(unsigned int soundId, const std::string& path, bool loop) override;
    void pauseEffect(unsigned int soundId) override;
    void resumeEffect(unsigned int soundId) override;
    void stopEffect(unsigned int soundId) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

    const std::vector<AudioCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    /** How many recorded calls have this operation (and this path, when one is given). */
    int countCalls(const std::string& op, const std::string& path = std::string()) const;

    const std::string& currentMusic() const { return m_musicPath; }
    bool isMusicPaused() const { return m_musicPaused; }
    /** Effects started and not stopped (looping or not: a silent effect has no length). */
    int activeEffectCount() const { return (int)m_effects.size(); }
    bool isEffectPaused(unsigned int soundId) const;

private:
    void record(const char* op, const std::string& path = std::string(), bool loop = false,
                unsigned int soundId = 0, float volume = 0.0f);

    struct Effect
    {
        std::string path;
        bool loop;
        bool paused;
    };
    std::vector<AudioCall> m_calls;
    std::string m_musicPath;
    bool m_musicPlaying;
    bool m_musicPaused;
    std::map<unsigned int, Effect> m_effects;
};

} // namespace CocosDenshion

#endif
