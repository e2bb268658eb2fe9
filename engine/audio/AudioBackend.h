#ifndef __AUDIO_BACKEND_H__
#define __AUDIO_BACKEND_H__

#include <string>

namespace CocosDenshion {

/** What actually makes (or records) the sound behind SimpleAudioEngine. The engine has already
 *  checked the arguments: paths are never empty, volumes lie in 0..1, effect ids are the engine's
 *  own (never 0, never reused). */
class AudioBackend
{
public:
    virtual ~AudioBackend() {}

    /** A short name for logs ("silent", "mixer"). */
    virtual const char* name() const = 0;
    /** Whether music played through this back end is heard. */
    virtual bool producesSound() const = 0;

    virtual void preloadMusic(const std::string& path) = 0;
    /** Answers false when the music cannot be loaded. */
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    virtual bool isMusicPlaying() = 0;
    virtual void setMusicVolume(float volume) = 0;

    /** Answers false when the effect cannot be loaded or played. */
    virtual bool playEffect(unsigned int soundId, const std::string& path, bool loop) = 0;
    virtual void pauseEffect(unsigned int soundId) = 0;
    virtual void resumeEffect(unsigned int soundId) = 0;
    virtual void stopEffect(unsigned int soundId) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace CocosDenshion

#endif
