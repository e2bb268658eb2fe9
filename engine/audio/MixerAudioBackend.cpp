#include "MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include "CCCommon.h"
#if __has_include("CCFileUtils.h")
#include "CCFileUtils.h"
#define GC_AUDIO_HAS_FILE_UTILS 1
#endif

namespace CocosDenshion {

namespace {

const int kMixerFrequency = 44100;
const int kMixerChannels = 2;
const int kMixerChunkSize = 1024;
const int kEffectChannels = 32;

int toMixerVolume(float volume)
{
    return (int)(volume * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

MixerAudioBackend::MixerAudioBackend()
    : m_startedAudioSubsystem(false)
    , m_opened(false)
    , m_music(nullptr)
    , m_musicVolume(MIX_MAX_VOLUME)
    , m_effectsVolume(MIX_MAX_VOLUME)
{}

MixerAudioBackend* MixerAudioBackend::create()
{
    MixerAudioBackend* backend = new MixerAudioBackend();
    if (!backend->open())
    {
        delete backend;
        return nullptr;
    }
    return backend;
}

MixerAudioBackend::~MixerAudioBackend()
{
    close();
}

bool MixerAudioBackend::open()
{
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            cocos2d::CCLog("SimpleAudioEngine: audio init failed: %s", SDL_GetError());
            return false;
        }
        m_startedAudioSubsystem = true;
    }
    // Decoders that are missing only cost those formats; WAV always works.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kMixerFrequency, MIX_DEFAULT_FORMAT, kMixerChannels, kMixerChunkSize) != 0)
    {
        cocos2d::CCLog("SimpleAudioEngine: cannot open the audio device: %s", Mix_GetError());
        close();
        return false;
    }
    m_opened = true;
    int channels = Mix_AllocateChannels(kEffectChannels);
    m_channelOwners.assign(channels > 0 ? channels : 0, 0);
    return true;
}

void MixerAudioBackend::close()
{
    if (m_opened)
    {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        freeMusic();
        for (auto& entry : m_chunks)
            Mix_FreeChunk(entry.second);
        m_chunks.clear();
        m_effectChannels.clear();
        m_channelOwners.clear();
        Mix_CloseAudio();
        m_opened = false;
    }
    Mix_Quit();
    if (m_startedAudioSubsystem)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_startedAudioSubsystem = false;
    }
}

std::string MixerAudioBackend::resolvePath(const std::string& path)
{
#ifdef GC_AUDIO_HAS_FILE_UTILS
    if (!path.empty() && path[0] != '/')
    {
        std::string full(
            cocos2d::CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path.c_str()));
        if (!full.empty())
            return full;
    }
#endif
    return path;
}

void MixerAudioBackend::freeMusic()
{
    if (m_music)
    {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
    m_musicPath.clear();
}

Mix_Music* MixerAudioBackend::loadMusic(const std::string& path)
{
    if (m_music && m_musicPath == path)
        return m_music;
    Mix_Music* music = Mix_LoadMUS(resolvePath(path).c_str());
    if (!music)
    {
        cocos2d::CCLog("SimpleAudioEngine: cannot load music %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    Mix_HaltMusic();
    freeMusic();
    m_music = music;
    m_musicPath = path;
    return m_music;
}

Mix_Chunk* MixerAudioBackend::loadChunk(const std::string& path)
{
    auto it = m_chunks.find(path);
    if (it != m_chunks.end())
        return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(resolvePath(path).c_str());
    if (!chunk)
    {
        cocos2d::CCLog("SimpleAudioEngine: cannot load effect %s: %s", path.c_str(),
                       Mix_GetError());
        return nullptr;
    }
    m_chunks[path] = chunk;
    return chunk;
}

void MixerAudioBackend::preloadMusic(const std::string& path)
{
    if (!Mix_PlayingMusic())
        loadMusic(path);
}

bool MixerAudioBackend::playMusic(const std::string& path, bool loop)
{
    Mix_Music* music = loadMusic(path);
    if (!music)
        return false;
    Mix_VolumeMusic(m_musicVolume);
    return Mix_PlayMusic(music, loop ? -1 : 1) == 0;
}

void MixerAudioBackend::stopMusic(bool releaseData)
{
    Mix_HaltMusic();
    if (releaseData)
        freeMusic();
}

void MixerAudioBackend::pauseMusic()
{
    Mix_PauseMusic();
}

void MixerAudioBackend::resumeMusic()
{
    Mix_ResumeMusic();
}

void MixerAudioBackend::rewindMusic()
{
    if (!m_music)
        return;
    if (Mix_PlayingMusic())
        Mix_RewindMusic();
    else
        Mix_PlayMusic(m_music, 1);
}

bool MixerAudioBackend::isMusicPlaying()
{
    return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudioBackend::setMusicVolume(float volume)
{
    m_musicVolume = toMixerVolume(volume);
    Mix_VolumeMusic(m_musicVolume);
}

int MixerAudioBackend::channelOf(unsigned int soundId)
{
    auto it = m_effectChannels.find(soundId);
    if (it == m_effectChannels.end())
        return -1;
    int channel = it->second;
    // A finished effect's channel may already carry a newer one.
    if (channel < 0 || channel >= (int)m_channelOwners.size() ||
        m_channelOwners[channel] != soundId || !Mix_Playing(channel))
    {
        m_effectChannels.erase(it);
        return -1;
    }
    return channel;
}

bool MixerAudioBackend::playEffect(unsigned int soundId, const std::string& path, bool loop)
{
    Mix_Chunk* chunk = loadChunk(path);
    if (!chunk)
        return false;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0)
    {
        cocos2d::CCLog("SimpleAudioEngine: no free channel for %s", path.c_str());
        return false;
    }
    Mix_Volume(channel, m_effectsVolume);
    if (channel >= (int)m_channelOwners.size())
        m_channelOwners.resize(channel + 1, 0);
    if (unsigned int previous = m_channelOwners[channel])
        m_effectChannels.erase(previous);
    m_channelOwners[channel] = soundId;
    m_effectChannels[soundId] = channel;
    return true;
}

bool MixerAudioBackend::isEffectPlaying(unsigned int soundId)
{
    return channelOf(soundId) >= 0;
}

void MixerAudioBackend::pauseEffect(unsigned int soundId)
{
    int channel = channelOf(soundId);
    if (channel >= 0)
        Mix_Pause(channel);
}

void MixerAudioBackend::resumeEffect(unsigned int soundId)
{
    int channel = channelOf(soundId);
    if (channel >= 0)
        Mix_Resume(channel);
}

void MixerAudioBackend::stopEffect(unsigned int soundId)
{
    int channel = channelOf(soundId);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    m_channelOwners[channel] = 0;
    m_effectChannels.erase(soundId);
}

void MixerAudioBackend::pauseAllEffects()
{
    Mix_Pause(-1);
}

void MixerAudioBackend::resumeAllEffects()
{
    Mix_Resume(-1);
}

void MixerAudioBackend::stopAllEffects()
{
    Mix_HaltChannel(-1);
    m_effectChannels.clear();
    m_channelOwners.assign(m_channelOwners.size(), 0);
}

void MixerAudioBackend::preloadEffect(const std::string& path)
{
    loadChunk(path);
}

void MixerAudioBackend::unloadEffect(const std::string& path)
{
    auto it = m_chunks.find(path);
    if (it == m_chunks.end())
        return;
    // A chunk must not be freed while a channel still plays it.
    for (int channel = 0; channel < (int)m_channelOwners.size(); ++channel)
    {
        if (Mix_GetChunk(channel) == it->second)
        {
            Mix_HaltChannel(channel);
            if (unsigned int owner = m_channelOwners[channel])
                m_effectChannels.erase(owner);
            m_channelOwners[channel] = 0;
        }
    }
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
}

void MixerAudioBackend::setEffectsVolume(float volume)
{
    m_effectsVolume = toMixerVolume(volume);
    Mix_Volume(-1, m_effectsVolume);
}

} // namespace CocosDenshion
