/*
 * Plays music and effects through SDL2_mixer, whose functions are looked up at run time and called
 * through the shared pointers sdl and mix. create() hands out a back end only after open() has set
 * both pointers and opened the device, so the playing methods use them unchecked. One piece of
 * music is held at a time, while effects are cached by path and stay loaded until unloaded or
 * closed. Two tables, effect id to channel and channel to effect id, must change together;
 * channelOf() checks one against the other before a single effect is touched.
 */
#include "MixerAudioBackend.h"

#include <SDL_mixer.h>
#include "CCCommon.h"
#include "SoundLibraryMessages.h"
#include "base/gl/SDLLibrary.h"
#if __has_include("CCFileUtils.h")
#include "CCFileUtils.h"
#define GC_AUDIO_HAS_FILE_UTILS 1
#endif

namespace CocosDenshion {

namespace {

const int kMixerFrequency = 44100;
const int kMixerChannels = 2;
// Sample frames per buffer: 1024 at 44100 Hz is about 23 ms, so a smaller value reacts sooner but
// leaves less time to fill each buffer.
const int kMixerChunkSize = 1024;
// Upper limit on effects sounding together; playEffect answers false once all channels are taken.
const int kEffectChannels = 32;

// The list is expanded twice, into the members of MixerLibrary and into the entries given to
// SharedLibrary::open, so a function added here reaches both.
#define GC_MIXER_FUNCTIONS(X)                                                                      \
    X(Init, Mix_Init)                                                                              \
    X(Quit, Mix_Quit)                                                                              \
    X(OpenAudio, Mix_OpenAudio)                                                                    \
    X(CloseAudio, Mix_CloseAudio)                                                                  \
    X(AllocateChannels, Mix_AllocateChannels)                                                      \
    X(LoadMUS, Mix_LoadMUS)                                                                        \
    X(LoadWAV_RW, Mix_LoadWAV_RW)                                                                  \
    X(FreeMusic, Mix_FreeMusic)                                                                    \
    X(FreeChunk, Mix_FreeChunk)                                                                    \
    X(PlayMusic, Mix_PlayMusic)                                                                    \
    X(PlayChannelTimed, Mix_PlayChannelTimed)                                                      \
    X(HaltMusic, Mix_HaltMusic)                                                                    \
    X(HaltChannel, Mix_HaltChannel)                                                                \
    X(PauseMusic, Mix_PauseMusic)                                                                  \
    X(ResumeMusic, Mix_ResumeMusic)                                                                \
    X(RewindMusic, Mix_RewindMusic)                                                                \
    X(PlayingMusic, Mix_PlayingMusic)                                                              \
    X(PausedMusic, Mix_PausedMusic)                                                                \
    X(Playing, Mix_Playing)                                                                        \
    X(Pause, Mix_Pause)                                                                            \
    X(Resume, Mix_Resume)                                                                          \
    X(Volume, Mix_Volume)                                                                          \
    X(VolumeMusic, Mix_VolumeMusic)                                                                \
    X(GetChunk, Mix_GetChunk)

// The SDL2_mixer functions the back end calls, loaded with the first back end: a run that
// keeps the silent back end (headless, tests) never loads the mixer and its decoders.
struct MixerLibrary
{
    GC_MIXER_FUNCTIONS(GC_LIBRARY_SLOT)

    static const MixerLibrary* shared()
    {
        static MixerLibrary table;
        // Runs on the first call only. A failed load is remembered too, and later calls answer
        // null without trying again.
        static const bool loaded = base::SharedLibrary::open(
            base::libraries::kMixer, {GC_MIXER_FUNCTIONS(GC_LIBRARY_ENTRY)});
        return loaded ? &table : nullptr;
    }
};

// Shared by all back ends and set in open(). Only close() tests mix for null, since it also runs
// after an open() that found no library.
const MixerLibrary* mix = nullptr;
const base::SDLLibrary* sdl = nullptr;

int toMixerVolume(float volume)
{
    // Adding 0.5 rounds to the nearest step instead of cutting off. With the mixer's maximum of
    // 128, 0.7 gives 89.6 + 0.5 = 90.1, hence 90.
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

// The caller owns the result and must delete it. After a failed open() the destructor calls
// close() again, so close() has to bear being run twice.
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
    sdl = base::SDLLibrary::shared();
    mix = sdl ? MixerLibrary::shared() : nullptr;
    if (!mix)
    {
        cocos2d::CCLog("SimpleAudioEngine: SDL2_mixer cannot be loaded");
        return false;
    }
    // Opening the device is bracketed by the gathering calls, and the outcome is kept in a
    // variable so that gathering ends on failure as well.
    SoundLibraryMessages::install();
    SoundLibraryMessages::beginGathering();
    const bool opened = openDevice();
    SoundLibraryMessages::endGathering("SimpleAudioEngine: while the audio device opened, ALSA "
                                       "said: ");
    if (!opened)
    {
        // m_opened is still false here, so this undoes only the mixer's Init and an audio
        // subsystem started by openDevice().
        close();
        return false;
    }
    m_opened = true;
    int channels = mix->AllocateChannels(kEffectChannels);
    // Owner 0 marks a channel without an effect, which works because the engine never uses 0 as an
    // effect id.
    m_channelOwners.assign(channels > 0 ? channels : 0, 0);
    return true;
}

bool MixerAudioBackend::openDevice()
{
    // If audio is already running, someone else started it; m_startedAudioSubsystem then stays
    // false and close() leaves it running.
    if (sdl->WasInit(SDL_INIT_AUDIO) == 0)
    {
        if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            cocos2d::CCLog("SimpleAudioEngine: audio init failed: %s", sdl->GetError());
            return false;
        }
        m_startedAudioSubsystem = true;
    }
    // Decoders that are missing only cost those formats; WAV always works.
    mix->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mix->OpenAudio(kMixerFrequency, MIX_DEFAULT_FORMAT, kMixerChannels, kMixerChunkSize) != 0)
    {
        cocos2d::CCLog("SimpleAudioEngine: cannot open the audio device: %s", sdl->GetError());
        return false;
    }
    return true;
}

// Tears down in reverse order: playback stops before the music and chunks it reads are freed, and
// those are freed before the device closes.
void MixerAudioBackend::close()
{
    if (!mix)
    {
        return;
    }
    if (m_opened)
    {
        mix->HaltChannel(-1);
        mix->HaltMusic();
        freeMusic();
        for (auto& entry : m_chunks)
            mix->FreeChunk(entry.second);
        m_chunks.clear();
        m_effectChannels.clear();
        m_channelOwners.clear();
        mix->CloseAudio();
        m_opened = false;
    }
    mix->Quit();
    if (m_startedAudioSubsystem)
    {
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        // Keeps a second close() from quitting the subsystem twice, which could take it away from
        // another user, as SDL counts its starts.
        m_startedAudioSubsystem = false;
    }
}

// Absolute paths, and relative ones for which the lookup gives nothing, come back unchanged. The
// caches are keyed by the path as given, not by this result.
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
        mix->FreeMusic(m_music);
        m_music = nullptr;
    }
    m_musicPath.clear();
}

Mix_Music* MixerAudioBackend::loadMusic(const std::string& path)
{
    // Asking again for the music already held costs no load and does not interrupt it.
    if (m_music && m_musicPath == path)
        return m_music;
    // The new music is loaded before the old is dropped, so when loading fails the current music
    // stays loaded and goes on playing.
    Mix_Music* music = mix->LoadMUS(resolvePath(path).c_str());
    if (!music)
    {
        cocos2d::CCLog("SimpleAudioEngine: cannot load music %s: %s", path.c_str(),
                       sdl->GetError());
        return nullptr;
    }
    mix->HaltMusic();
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
    // The final 1 tells the mixer to close the file handle itself, so there is none to release
    // here. A failed load is not cached, and the next request tries again.
    Mix_Chunk* chunk = mix->LoadWAV_RW(sdl->RWFromFile(resolvePath(path).c_str(), "rb"), 1);
    if (!chunk)
    {
        cocos2d::CCLog("SimpleAudioEngine: cannot load effect %s: %s", path.c_str(),
                       sdl->GetError());
        return nullptr;
    }
    m_chunks[path] = chunk;
    return chunk;
}

void MixerAudioBackend::preloadMusic(const std::string& path)
{
    // Loading other music would halt what is playing. Paused music still counts as playing to the
    // mixer, so it blocks the preload too.
    if (!mix->PlayingMusic())
        loadMusic(path);
}

bool MixerAudioBackend::playMusic(const std::string& path, bool loop)
{
    Mix_Music* music = loadMusic(path);
    if (!music)
        return false;
    mix->VolumeMusic(m_musicVolume);
    // For music the number is how many times to play, so 1 means once and -1 means endlessly.
    return mix->PlayMusic(music, loop ? -1 : 1) == 0;
}

void MixerAudioBackend::stopMusic(bool releaseData)
{
    mix->HaltMusic();
    // Without releaseData the music stays loaded, so rewindMusic can start it again.
    if (releaseData)
        freeMusic();
}

void MixerAudioBackend::pauseMusic()
{
    mix->PauseMusic();
}

void MixerAudioBackend::resumeMusic()
{
    mix->ResumeMusic();
}

void MixerAudioBackend::rewindMusic()
{
    if (!m_music)
        return;
    // Rewinding acts only on active music; music that has ended or been stopped is started afresh
    // for one pass.
    if (mix->PlayingMusic())
        mix->RewindMusic();
    else
        mix->PlayMusic(m_music, 1);
}

bool MixerAudioBackend::isMusicPlaying()
{
    // The mixer reports paused music as playing, hence the second test.
    return mix->PlayingMusic() && !mix->PausedMusic();
}

void MixerAudioBackend::setMusicVolume(float volume)
{
    m_musicVolume = toMixerVolume(volume);
    mix->VolumeMusic(m_musicVolume);
}

// Drops the entry of an effect that has ended, so the map cleans itself as ids are asked for. A
// paused effect still counts as playing in the mixer and keeps its channel, which resumeEffect
// relies on.
int MixerAudioBackend::channelOf(unsigned int soundId)
{
    auto it = m_effectChannels.find(soundId);
    if (it == m_effectChannels.end())
        return -1;
    int channel = it->second;
    // A finished effect's channel may already carry a newer one.
    if (channel < 0 || channel >= (int)m_channelOwners.size() ||
        m_channelOwners[channel] != soundId || !mix->Playing(channel))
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
    // The first -1 takes any free channel and never cuts off a sounding effect. Here the number
    // counts repeats, so 0 plays once, unlike for music; the last -1 sets no time limit.
    int channel = mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0)
    {
        cocos2d::CCLog("SimpleAudioEngine: no free channel for %s", path.c_str());
        return false;
    }
    mix->Volume(channel, m_effectsVolume);
    // Covers a channel number beyond the count that open() was given.
    if (channel >= (int)m_channelOwners.size())
        m_channelOwners.resize(channel + 1, 0);
    // Removes the ended effect that last used this channel. If 7 ended on channel 3 and 9 now gets
    // it, entry 7 goes and channel 3 belongs to 9.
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
        mix->Pause(channel);
}

void MixerAudioBackend::resumeEffect(unsigned int soundId)
{
    int channel = channelOf(soundId);
    if (channel >= 0)
        mix->Resume(channel);
}

void MixerAudioBackend::stopEffect(unsigned int soundId)
{
    // Goes through channelOf() so that stopping an ended effect cannot halt a newer one on the
    // same channel.
    int channel = channelOf(soundId);
    if (channel < 0)
        return;
    mix->HaltChannel(channel);
    m_channelOwners[channel] = 0;
    m_effectChannels.erase(soundId);
}

void MixerAudioBackend::pauseAllEffects()
{
    mix->Pause(-1);
}

void MixerAudioBackend::resumeAllEffects()
{
    mix->Resume(-1);
}

void MixerAudioBackend::stopAllEffects()
{
    mix->HaltChannel(-1);
    m_effectChannels.clear();
    // Zeroes the owners but keeps the table's size, which is the range channelOf() and
    // unloadEffect() work with.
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
        // The mixer also reports the chunk a channel played last, so an idle channel can match;
        // halting it changes nothing audible and its owner is cleared as well.
        if (mix->GetChunk(channel) == it->second)
        {
            mix->HaltChannel(channel);
            if (unsigned int owner = m_channelOwners[channel])
                m_effectChannels.erase(owner);
            m_channelOwners[channel] = 0;
        }
    }
    mix->FreeChunk(it->second);
    m_chunks.erase(it);
}

void MixerAudioBackend::setEffectsVolume(float volume)
{
    m_effectsVolume = toMixerVolume(volume);
    // Channel -1 sets all channels at once, while the stored value serves effects started later.
    mix->Volume(-1, m_effectsVolume);
}

} // namespace CocosDenshion
