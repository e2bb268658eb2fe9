#ifndef _SIMPLE_AUDIO_ENGINE_H_
#define _SIMPLE_AUDIO_ENGINE_H_

#include <memory>
#include "Export.h"

namespace CocosDenshion {

class AudioBackend;

/** Which back end a newly created shared engine starts with. Tests and headless runs stay on the
 *  silent one (it records every call); a windowed program asks for the mixer. */
typedef enum {
    kAudioBackendSilent = 0,
    kAudioBackendMixer
} AudioBackendKind;

/** The game's sound: one background music track and any number of sound effects.
 *  The engine keeps the volumes and hands every call to its back end. Main thread only. */
class EXPORT_DLL SimpleAudioEngine
{
public:
    SimpleAudioEngine();
    ~SimpleAudioEngine();

    static SimpleAudioEngine* sharedEngine();
    /** Stops every sound and destroys the shared engine; the next sharedEngine() makes a new one. */
    static void end();

    /** The back end the next shared engine is created with (silent until changed). */
    static void setDefaultBackend(AudioBackendKind kind);
    static AudioBackendKind getDefaultBackend();

    /** Replaces the back end (the engine takes ownership; NULL puts a silent one in). The old back
     *  end is closed first, so its sounds stop. */
    void setBackend(AudioBackend* pBackend);
    AudioBackend* getBackend();

    void preloadBackgroundMusic(const char* pszFilePath);
    void playBackgroundMusic(const char* pszFilePath, bool bLoop = false);
    void stopBackgroundMusic(bool bReleaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    bool isBackgroundMusicPlaying();

    /** Volumes run from 0.0 to 1.0; values outside are clamped. */
    float getBackgroundMusicVolume();
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume();
    void setEffectsVolume(float volume);

    /** Answers the sound's id, or 0 when it cannot be played. */
    unsigned int playEffect(const char* pszFilePath, bool bLoop = false);
    void pauseEffect(unsigned int nSoundId);
    void pauseAllEffects();
    void resumeEffect(unsigned int nSoundId);
    void resumeAllEffects();
    void stopEffect(unsigned int nSoundId);
    void stopAllEffects();
    void preloadEffect(const char* pszFilePath);
    void unloadEffect(const char* pszFilePath);

private:
    static AudioBackend* createBackend(AudioBackendKind kind);

    std::unique_ptr<AudioBackend> m_backend;
    float m_musicVolume;
    float m_effectsVolume;
    unsigned int m_lastSoundId;
};

} // namespace CocosDenshion

#endif
