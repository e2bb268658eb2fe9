/*
 * Passes the game's music and effect calls to the one back end it owns, holding back what a back
 * end should not get: null or empty paths, volumes outside 0 to 1 and sound id 0. The two volumes
 * and the id counter live here, so they outlast a back end replaced through setBackend. The
 * default kind is read when an engine is constructed, so setting it changes nothing for a shared
 * engine that already exists until end() has run and sharedEngine() builds the next one.
 */
#include "SimpleAudioEngine.h"

#include <string>
#include "AudioBackend.h"
#include "CCCommon.h"
#include "MixerAudioBackend.h"
#include "RecordingAudioBackend.h"

namespace CocosDenshion {

namespace {

SimpleAudioEngine* s_sharedEngine = nullptr;
AudioBackendKind s_defaultBackend = kAudioBackendSilent;

float clampVolume(float volume)
{
    // Comparisons with NaN are false, so the negated test catches it where volume < 0 would let it
    // through. -0.5 gives 0, 1.7 gives 1 and 0.3 stays as it is.
    if (!(volume >= 0.0f))
        return 0.0f; // NaN included
    return volume > 1.0f ? 1.0f : volume;
}

bool isUsablePath(const char* path)
{
    return path != nullptr && path[0] != '\0';
}

} // namespace

// createBackend answers an object for either kind, and setBackend keeps it so, which is why the
// other methods use m_backend without a null check.
SimpleAudioEngine::SimpleAudioEngine()
    : m_backend(createBackend(s_defaultBackend))
    , m_musicVolume(1.0f)
    , m_effectsVolume(1.0f)
    , m_lastSoundId(0)
{}

SimpleAudioEngine::~SimpleAudioEngine()
{
    // Only the shared engine clears the pointer; an engine constructed separately leaves it alone
    // when it dies.
    if (s_sharedEngine == this)
        s_sharedEngine = nullptr;
}

SimpleAudioEngine* SimpleAudioEngine::sharedEngine()
{
    if (!s_sharedEngine)
        s_sharedEngine = new SimpleAudioEngine();
    return s_sharedEngine;
}

void SimpleAudioEngine::end()
{
    // Deleting a null pointer does nothing, so end() may be called twice or before any engine
    // exists.
    delete s_sharedEngine;
    s_sharedEngine = nullptr;
}

void SimpleAudioEngine::setDefaultBackend(AudioBackendKind kind)
{
    s_defaultBackend = kind;
}

AudioBackendKind SimpleAudioEngine::getDefaultBackend()
{
    return s_defaultBackend;
}

AudioBackend* SimpleAudioEngine::createBackend(AudioBackendKind kind)
{
    if (kind == kAudioBackendMixer)
    {
        // Without a mixer the code falls through to the silent back end, so the game still runs
        // and gets plausible answers.
        if (AudioBackend* mixer = MixerAudioBackend::create())
            return mixer;
        cocos2d::CCLog("SimpleAudioEngine: no sound device, playing silently");
    }
    return new RecordingAudioBackend();
}

void SimpleAudioEngine::setBackend(AudioBackend* pBackend)
{
    // The old back end goes first: two mixers must never hold the device at once.
    m_backend.reset();
    m_backend.reset(pBackend ? pBackend : new RecordingAudioBackend());
    // The new back end has not heard of volumes set earlier: music turned down to 0.4 before the
    // swap has to be 0.4 after it.
    m_backend->setMusicVolume(m_musicVolume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

// The engine keeps ownership; the pointer is dead after the next setBackend or once the engine is
// destroyed.
AudioBackend* SimpleAudioEngine::getBackend()
{
    return m_backend.get();
}

void SimpleAudioEngine::preloadBackgroundMusic(const char* pszFilePath)
{
    if (!isUsablePath(pszFilePath))
        return;
    m_backend->preloadMusic(pszFilePath);
}

void SimpleAudioEngine::playBackgroundMusic(const char* pszFilePath, bool bLoop)
{
    if (!isUsablePath(pszFilePath))
    {
        cocos2d::CCLog("SimpleAudioEngine: playBackgroundMusic without a file");
        return;
    }
    if (!m_backend->playMusic(pszFilePath, bLoop))
        cocos2d::CCLog("SimpleAudioEngine: cannot play music %s", pszFilePath);
}

void SimpleAudioEngine::stopBackgroundMusic(bool bReleaseData)
{
    m_backend->stopMusic(bReleaseData);
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    m_backend->pauseMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    m_backend->resumeMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic()
{
    m_backend->rewindMusic();
}

// Tells whether the back end can be heard at all, not whether a track is loaded or playing.
bool SimpleAudioEngine::willPlayBackgroundMusic()
{
    return m_backend->producesSound();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying()
{
    return m_backend->isMusicPlaying();
}

float SimpleAudioEngine::getBackgroundMusicVolume()
{
    return m_musicVolume;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = clampVolume(volume);
    m_backend->setMusicVolume(m_musicVolume);
}

float SimpleAudioEngine::getEffectsVolume()
{
    return m_effectsVolume;
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    m_backend->setEffectsVolume(m_effectsVolume);
}

unsigned int SimpleAudioEngine::playEffect(const char* pszFilePath, bool bLoop)
{
    if (!isUsablePath(pszFilePath))
    {
        cocos2d::CCLog("SimpleAudioEngine: playEffect without a file");
        return 0;
    }
    // The first id is 1. After 4294967295 the counter wraps to 0 and is raised once more, to 1. An
    // effect that fails to start still uses up its number.
    unsigned int soundId = ++m_lastSoundId;
    if (m_lastSoundId == 0)
        soundId = ++m_lastSoundId; // 0 means "no sound" to callers
    if (!m_backend->playEffect(soundId, pszFilePath, bLoop))
    {
        cocos2d::CCLog("SimpleAudioEngine: cannot play effect %s", pszFilePath);
        return 0;
    }
    return soundId;
}

// Id 0 is what a failed playEffect answers, so callers can pass that result on without checking
// it.
void SimpleAudioEngine::pauseEffect(unsigned int nSoundId)
{
    if (nSoundId)
        m_backend->pauseEffect(nSoundId);
}

void SimpleAudioEngine::pauseAllEffects()
{
    m_backend->pauseAllEffects();
}

void SimpleAudioEngine::resumeEffect(unsigned int nSoundId)
{
    if (nSoundId)
        m_backend->resumeEffect(nSoundId);
}

void SimpleAudioEngine::resumeAllEffects()
{
    m_backend->resumeAllEffects();
}

void SimpleAudioEngine::stopEffect(unsigned int nSoundId)
{
    if (nSoundId)
        m_backend->stopEffect(nSoundId);
}

void SimpleAudioEngine::stopAllEffects()
{
    m_backend->stopAllEffects();
}

void SimpleAudioEngine::preloadEffect(const char* pszFilePath)
{
    if (!isUsablePath(pszFilePath))
        return;
    m_backend->preloadEffect(pszFilePath);
}

void SimpleAudioEngine::unloadEffect(const char* pszFilePath)
{
    if (!isUsablePath(pszFilePath))
        return;
    m_backend->unloadEffect(pszFilePath);
}

} // namespace CocosDenshion
