// SimpleAudioEngine over its two back ends: the silent one that records (tests, headless runs)
// and SDL2_mixer (windowed runs; here on SDL's dummy audio driver, which needs no device).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "CCFileUtils.h"
#include "MixerAudioBackend.h"
#include "RecordingAudioBackend.h"
#include "SimpleAudioEngine.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"

using namespace CocosDenshion;

namespace {

// Gives each test a newly built engine on the silent back end. The engine is shared by the whole
// process, so it is ended both before and after a test; otherwise volumes and recorded calls would
// carry over.
class AudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An engine left from earlier has to go first, so that sharedEngine() below builds a new
        // one from the silent default.
        SimpleAudioEngine::end();
        SimpleAudioEngine::setDefaultBackend(kAudioBackendSilent);
        engine = SimpleAudioEngine::sharedEngine();
        recorder = dynamic_cast<RecordingAudioBackend*>(engine->getBackend());
        // A fatal failure in SetUp keeps the test body from running, so the tests may use recorder
        // without checking it.
        ASSERT_NE(recorder, nullptr);
    }
    void TearDown() override { SimpleAudioEngine::end(); }

    SimpleAudioEngine* engine = nullptr;
    // Borrowed from the engine. Tests that call end() or setBackend() do not touch it afterwards.
    RecordingAudioBackend* recorder = nullptr;
};

TEST_F(AudioEngineTest, EffectsAreRecordedWithTheirPathLoopFlagAndDistinctIds)
{
    const char* click = "/pkg/sound/ios_effect/click.mp3";
    unsigned int first = engine->playEffect(click, false);
    unsigned int second = engine->playEffect(click);
    unsigned int looped = engine->playEffect("/pkg/sound/rain.mp3", true);

    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_NE(second, looped);
    ASSERT_EQ(recorder->calls().size(), 3u);
    const AudioCall& call = recorder->calls()[0];
    EXPECT_EQ(call.op, "playEffect");
    EXPECT_EQ(call.path, click);
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.soundId, first);
    EXPECT_TRUE(recorder->calls()[2].loop);
    // Counts by operation and path together, so the rain effect is left out: 2 of the 3 calls.
    EXPECT_EQ(recorder->countCalls("playEffect", click), 2);
    // Effects that do not loop count as active too, as nothing has stopped them.
    EXPECT_EQ(recorder->activeEffectCount(), 3);
}

TEST_F(AudioEngineTest, MissingPathsPlayNothingAndAnswerNoSound)
{
    // Null and empty paths are spread over the calls below. For an effect the answer is id 0,
    // which a caller can pass on to pauseEffect or stopEffect without a check.
    EXPECT_EQ(engine->playEffect(nullptr), 0u);
    EXPECT_EQ(engine->playEffect(""), 0u);
    engine->playBackgroundMusic(nullptr, true);
    engine->playBackgroundMusic("");
    engine->preloadEffect(nullptr);
    engine->unloadEffect("");
    engine->preloadBackgroundMusic(nullptr);
    // Id 0 is "no sound": operations on it reach nothing.
    engine->pauseEffect(0);
    engine->stopEffect(0);
    // Not even the attempt may be recorded, so an empty list covers all the calls above at once.
    EXPECT_TRUE(recorder->calls().empty());
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, BackgroundMusicFollowsPlayPauseResumeStopAndRewind)
{
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());
    engine->playBackgroundMusic("/pkg/sound/bg.mp3", true);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder->currentMusic(), "/pkg/sound/bg.mp3");
    // The two queries above must not be recorded themselves, or back() would no longer be the play
    // call.
    EXPECT_TRUE(recorder->calls().back().loop);

    engine->pauseBackgroundMusic();
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());
    engine->resumeBackgroundMusic();
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());

    engine->stopBackgroundMusic();
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());
    engine->rewindBackgroundMusic();
    EXPECT_TRUE(engine->isBackgroundMusicPlaying())
        << "rewinding stopped music starts it from the top";

    // Passing true releases the music as well, unlike the plain stop above, so the same rewind now
    // has nothing to start.
    engine->stopBackgroundMusic(true);
    engine->rewindBackgroundMusic();
    EXPECT_FALSE(engine->isBackgroundMusicPlaying()) << "released music cannot be rewound";
    EXPECT_FALSE(engine->willPlayBackgroundMusic()) << "the silent back end is never heard";
}

TEST_F(AudioEngineTest, PausingTheGamePausesAndResumesAllEffects)
{
    unsigned int rain = engine->playEffect("/pkg/sound/rain.mp3", true);
    unsigned int wind = engine->playEffect("/pkg/sound/wind.mp3", true);

    engine->pauseAllEffects();
    EXPECT_TRUE(recorder->isEffectPaused(rain));
    EXPECT_TRUE(recorder->isEffectPaused(wind));
    engine->resumeAllEffects();
    EXPECT_FALSE(recorder->isEffectPaused(rain));

    // Pausing by id must touch that one effect; rain, resumed with the others above, goes on.
    engine->pauseEffect(wind);
    EXPECT_TRUE(recorder->isEffectPaused(wind));
    EXPECT_FALSE(recorder->isEffectPaused(rain));
    engine->resumeEffect(wind);
    EXPECT_FALSE(recorder->isEffectPaused(wind));

    engine->stopEffect(rain);
    EXPECT_EQ(recorder->activeEffectCount(), 1);
    // Wind is the one effect left after rain was stopped, so unloading its file takes the count
    // from 1 to 0.
    engine->unloadEffect("/pkg/sound/wind.mp3");
    EXPECT_EQ(recorder->activeEffectCount(), 0) << "unloading stops the effects playing that file";

    engine->playEffect("/pkg/sound/a.mp3");
    engine->playEffect("/pkg/sound/b.mp3");
    engine->stopAllEffects();
    EXPECT_EQ(recorder->activeEffectCount(), 0);
}

TEST_F(AudioEngineTest, VolumesAreClampedToZeroToOne)
{
    struct Case
    {
        float given;
        float kept;
    };
    // NaN needs a case of its own because it compares false with both bounds and could slip
    // through a simple clamp; it must end as 0. The last two cases show that the bounds themselves
    // are kept as given.
    const Case cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {2.0f, 1.0f},
                          {NAN, 0.0f},  {0.0f, 0.0f},  {1.0f, 1.0f}};
    for (const Case& c : cases)
    {
        engine->setBackgroundMusicVolume(c.given);
        engine->setEffectsVolume(c.given);
        EXPECT_FLOAT_EQ(engine->getBackgroundMusicVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(engine->getEffectsVolume(), c.kept) << c.given;
        // The effects volume was set last and the getters record nothing, so this looks at the
        // effects call: for 2.0 the back end must have received 1.0.
        EXPECT_FLOAT_EQ(recorder->calls().back().volume, c.kept)
            << "the back end gets the clamped value";
    }
}

TEST_F(AudioEngineTest, EndDestroysTheSharedEngineAndANewOneStartsFresh)
{
    // Differs from the 1.0 expected of a new engine, so a volume that survived end() would show.
    engine->setEffectsVolume(0.25f);
    SimpleAudioEngine::end();
    SimpleAudioEngine::end(); // a second end is harmless

    // The fixture's engine pointer is stale after end(), so the test goes on with the new one.
    SimpleAudioEngine* fresh = SimpleAudioEngine::sharedEngine();
    EXPECT_FLOAT_EQ(fresh->getEffectsVolume(), 1.0f);
    EXPECT_STREQ(fresh->getBackend()->name(), "silent");
}

TEST_F(AudioEngineTest, ReplacingTheBackendKeepsTheVolumes)
{
    engine->setBackgroundMusicVolume(0.3f);
    engine->setEffectsVolume(0.6f);
    auto* replacement = new RecordingAudioBackend();
    engine->setBackend(replacement);
    // A new back end is told both volumes as soon as it is put in, music first and effects second,
    // before any other call reaches it.
    ASSERT_EQ(replacement->calls().size(), 2u);
    EXPECT_FLOAT_EQ(replacement->calls()[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(replacement->calls()[1].volume, 0.6f);

    engine->setBackend(nullptr);
    ASSERT_NE(engine->getBackend(), nullptr) << "NULL puts a silent back end in";
    EXPECT_STREQ(engine->getBackend()->name(), "silent");
}

// ---- SDL2_mixer on the dummy driver ----

// A mono 16-bit PCM WAV of the given length: a quiet square wave.
std::string writeWav(const std::string& path, double seconds)
{
    const uint32_t rate = 22050;
    // Half a second gives 11025 samples, which is 22050 bytes of data.
    const uint32_t samples = (uint32_t)(rate * seconds);
    std::vector<int16_t> pcm(samples);
    // The sign flips every 50 samples, so a period is 100 samples, a tone of 220.5 Hz at this
    // rate.
    for (uint32_t i = 0; i < samples; ++i)
        pcm[i] = (i / 50) % 2 ? 2000 : -2000;

    // WAV fields are stored lowest byte first. Shifting writes them so on any host: 22050 (0x5622)
    // becomes 22 56 00 00.
    auto put32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back((uint8_t)(v >> (8 * i)));
    };
    auto put16 = [](std::vector<uint8_t>& out, uint16_t v) {
        out.push_back((uint8_t)v);
        out.push_back((uint8_t)(v >> 8));
    };
    std::vector<uint8_t> out;
    const uint32_t dataBytes = samples * 2;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size counts what follows this field: 4 bytes of WAVE, 8 + 16 for the fmt chunk, 8 for
    // the data chunk's header, together 36, and then the samples.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    put32(out, rate * 2); // bytes per second
    put16(out, 2);        // block align
    put16(out, 16);       // bits per sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    // The samples are copied as they lie in memory, which matches the format on a little-endian
    // host.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(pcm.data());
    out.insert(out.end(), bytes, bytes + dataBytes);

    // An empty string reports a failed write; SetUp asserts on it before a test can play the file.
    return gctest::writeFile(path, out) ? path : std::string();
}

// Prepares a real sound file and the dummy driver but leaves no engine behind, because each test
// still has to choose the back end, and one also the driver, before sharedEngine() builds the
// engine.
class MixerBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The last argument overwrites an existing value, which also undoes the unknown driver
        // name that one of the tests sets.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        wav = writeWav(folder.file("tone.wav"), 0.5);
        ASSERT_FALSE(wav.empty());
        SimpleAudioEngine::end();
    }
    void TearDown() override
    {
        // The engine ends while the folder member still exists, as members are destroyed after
        // TearDown.
        SimpleAudioEngine::end();
        // The default outlives the engine, so it is put back for whichever test runs next.
        SimpleAudioEngine::setDefaultBackend(kAudioBackendSilent);
    }

    gctest::ScratchFolder folder{"audio"};
    std::string wav;
};

TEST_F(MixerBackendTest, PlaysPausesAndStopsEffectsAndMusic)
{
    SimpleAudioEngine::setDefaultBackend(kAudioBackendMixer);
    SimpleAudioEngine* engine = SimpleAudioEngine::sharedEngine();
    auto* mixer = dynamic_cast<MixerAudioBackend*>(engine->getBackend());
    // If the device did not open, the engine would hold the silent back end and the cast would
    // give null.
    ASSERT_NE(mixer, nullptr) << "the dummy driver opens without a device";
    EXPECT_TRUE(engine->willPlayBackgroundMusic());

    // A looping effect sounds until it is stopped, however long the test takes.
    unsigned int id = engine->playEffect(wav.c_str(), true);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(mixer->isEffectPlaying(id));
    engine->pauseEffect(id);
    engine->resumeEffect(id);
    EXPECT_TRUE(mixer->isEffectPlaying(id));
    engine->stopEffect(id);
    EXPECT_FALSE(mixer->isEffectPlaying(id));

    unsigned int again = engine->playEffect(wav.c_str(), true);
    // The same file gets a new id, so an id kept from the stopped effect cannot reach the new one.
    EXPECT_NE(again, id);
    engine->unloadEffect(wav.c_str());
    EXPECT_FALSE(mixer->isEffectPlaying(again)) << "unloading stops the effect before freeing it";

    engine->playBackgroundMusic(wav.c_str(), true);
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    engine->pauseBackgroundMusic();
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());
    engine->resumeBackgroundMusic();
    EXPECT_TRUE(engine->isBackgroundMusicPlaying());
    engine->stopBackgroundMusic(true);
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());
}

TEST_F(MixerBackendTest, UnreadableFilesPlayNothing)
{
    SimpleAudioEngine::setDefaultBackend(kAudioBackendMixer);
    SimpleAudioEngine* engine = SimpleAudioEngine::sharedEngine();
    // Makes sure that the refusals below come from the mixer and not from a silent fallback.
    ASSERT_NE(dynamic_cast<MixerAudioBackend*>(engine->getBackend()), nullptr);

    std::string missing = folder.file("missing.wav");
    EXPECT_EQ(engine->playEffect(missing.c_str()), 0u);
    engine->playBackgroundMusic(missing.c_str(), true);
    EXPECT_FALSE(engine->isBackgroundMusicPlaying());
}

TEST_F(MixerBackendTest, RelativePathsAreFoundInTheResources)
{
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    // The file utilities are shared by the whole process, so the old root is kept to be put back
    // at the end.
    const std::string oldRoot = files->getResourceRootPath();
    files->setResourceRootPath(folder.path());
    SimpleAudioEngine::setDefaultBackend(kAudioBackendMixer);
    SimpleAudioEngine* engine = SimpleAudioEngine::sharedEngine();
    auto* mixer = dynamic_cast<MixerAudioBackend*>(engine->getBackend());
    ASSERT_NE(mixer, nullptr);

    // The bare name can be found because the root is now the folder where SetUp wrote tone.wav.
    unsigned int id = engine->playEffect("tone.wav", true);
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(mixer->isEffectPlaying(id));
    files->setResourceRootPath(oldRoot);
    // Paths found under the scratch folder must not answer later lookups made under the old root.
    files->purgeCachedEntries();
}

TEST_F(MixerBackendTest, WithoutASoundDeviceTheEngineFallsBackToSilence)
{
    // Replaces the dummy driver from SetUp before the engine exists; SDL cannot open a driver it
    // does not know.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    SimpleAudioEngine::setDefaultBackend(kAudioBackendMixer);
    SimpleAudioEngine* engine = SimpleAudioEngine::sharedEngine();
    ASSERT_NE(engine->getBackend(), nullptr);
    EXPECT_STREQ(engine->getBackend()->name(), "silent");
    // The silent back end still gives out ids, so callers need no special case for a machine
    // without sound.
    EXPECT_NE(engine->playEffect(wav.c_str()), 0u) << "the game goes on without sound";
}

} // namespace
