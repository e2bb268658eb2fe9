// What the sound library says while the audio device fails to open reaches the log, as one
// line, and nothing of it reaches standard error raw ("ALSA lib ..."). The device is one that no
// system has, so ALSA refuses it wherever the test runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MixerAudioBackend.h"
#include "SimpleAudioEngine.h"
#include "common/LogCapture.h"

using namespace CocosDenshion;

namespace {

// Sets an environment variable for the test's time and puts the old value back.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
        {
            m_old = old;
            m_had = true;
        }
        setenv(name, value, 1);
    }
    ~ScopedVariable()
    {
        if (m_had)
        {
            setenv(m_name, m_old.c_str(), 1);
        }
        else
        {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

} // namespace

TEST(SoundLibraryMessages, ALSAsMessagesReachTheLogAsOneLine)
{
    ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    ScopedVariable device("AUDIODEV", "gameclient_no_such_device");
    SimpleAudioEngine::end();
    gctest::LogCapture log;
    testing::internal::CaptureStderr();
    MixerAudioBackend* backend = MixerAudioBackend::create();
    const std::string standardError = testing::internal::GetCapturedStderr();
    delete backend;
    if (log.contains("audio init failed") || log.contains("SDL2_mixer cannot be loaded"))
    {
        GTEST_SKIP() << "no ALSA driver in this SDL: " << log.text();
    }
    EXPECT_EQ(nullptr, backend) << "no system has the device";
    EXPECT_EQ(standardError.find("ALSA lib"), std::string::npos) << standardError;
    int lines = 0;
    for (const std::string& line : log.lines())
    {
        if (line.find("ALSA said: ") != std::string::npos)
        {
            ++lines;
            EXPECT_NE(line.find("Unknown PCM gameclient_no_such_device"), std::string::npos)
                << line;
        }
    }
    EXPECT_EQ(1, lines) << log.text();
}
