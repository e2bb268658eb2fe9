#ifndef __MIXER_AUDIO_BACKEND_H__
#define __MIXER_AUDIO_BACKEND_H__

#include <map>
#include <string>
#include <vector>
#include "AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace CocosDenshion {

/** Sound through SDL2_mixer: one music stream, effects on mixer channels. Relative paths are
 *  resolved through the engine's file utilities (so downloaded resources win). */
class MixerAudioBackend : public AudioBackend
{
public:
    /** Opens the audio device; answers NULL (and logs why) when there is none. */
    static MixerAudioBackend* create();
    ~MixerAudioBackend() override;

    const char* name() const override { return "mixer"; }
    bool producesSound() const override { return true; }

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

    /** Whether the effect is still sounding on its channel (a finished one has given it back). */
    bool isEffectPlaying(unsigned int soundId);

private:
    MixerAudioBackend();
    bool open();
    /** SDL's audio and the mixer's device, with what the sound libraries say on the way. */
    bool openDevice();
    void close();
    static std::string resolvePath(const std::string& path);
    Mix_Music* loadMusic(const std::string& path);
    Mix_Chunk* loadChunk(const std::string& path);
    /** The channel still playing this effect, or -1. */
    int channelOf(unsigned int soundId);
    void freeMusic();

    bool m_startedAudioSubsystem;
    bool m_opened;
    std::string m_musicPath;
    Mix_Music* m_music;
    int m_musicVolume;
    int m_effectsVolume;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::map<unsigned int, int> m_effectChannels;
    std::vector<unsigned int> m_channelOwners;
};

} // namespace CocosDenshion

#endif
