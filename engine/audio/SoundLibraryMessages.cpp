#include "SoundLibraryMessages.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "CCCommon.h"
#include "base/SharedLibrary.h"

namespace CocosDenshion {

namespace {

// ALSA's error handler, as its header declares it; the header itself is not needed to build.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);
// A handler the library sets for a moment around work whose failures it expects (looking for
// cards while it lists devices, say): its own handler then passes the messages there, and
// they reach nobody.
using AlsaLocalHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, va_list args);
using AlsaSetLocalHandler = AlsaLocalHandler (*)(AlsaLocalHandler handler);
using SDLSetLogOutput = void (*)(SDL_LogOutputFunction callback, void* userdata);

AlsaSetLocalHandler s_setAlsaLocalHandler = nullptr;
bool s_gathering = false;
std::vector<std::string> s_gathered;

void routeMessage(const std::string& message)
{
    if (!s_gathering)
    {
        cocos2d::CCLog("SimpleAudioEngine: ALSA: %s", message.c_str());
        return;
    }
    for (const std::string& known : s_gathered)
    {
        if (known == message)
        {
            return;
        }
    }
    s_gathered.push_back(message);
}

// The handler set for the moment, if any (reading it sets it again).
AlsaLocalHandler alsaLocalHandler()
{
    if (!s_setAlsaLocalHandler)
    {
        return nullptr;
    }
    AlsaLocalHandler local = s_setAlsaLocalHandler(nullptr);
    s_setAlsaLocalHandler(local);
    return local;
}

// What ALSA's own handler writes, without its source file and line, and only what it writes.
void alsaMessage(const char* file, int line, const char* function, int err, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    if (AlsaLocalHandler local = alsaLocalHandler())
    {
        local(file, line, function, err, format, args);
        va_end(args);
        return;
    }
    char text[512];
    vsnprintf(text, sizeof(text), format ? format : "", args);
    va_end(args);
    std::string message = std::string(function ? function : "?") + ": " + text;
    if (err != 0)
    {
        message += std::string(": ") + std::strerror(std::abs(err));
    }
    routeMessage(message);
}

void sdlMessage(void*, int, SDL_LogPriority, const char* message)
{
    cocos2d::CCLog("SimpleAudioEngine: SDL: %s", message ? message : "");
}

void installRoutes()
{
    // ALSA is loaded (and its handler set) before SDL's audio opens it, so the library SDL
    // then loads is this one.
    AlsaSetErrorHandler setAlsaHandler = nullptr;
    std::string problem;
    if (base::SharedLibrary::load(base::libraries::kAlsa, problem) &&
        base::SharedLibrary::open(
            base::libraries::kAlsa,
            {{"snd_lib_error_set_handler", reinterpret_cast<void**>(&setAlsaHandler)},
             {"snd_lib_error_set_local", reinterpret_cast<void**>(&s_setAlsaLocalHandler)}}))
    {
        setAlsaHandler(alsaMessage);
    }
    SDLSetLogOutput setSDLOutput = nullptr;
    if (base::SharedLibrary::open(
            base::libraries::kSDL,
            {{"SDL_LogSetOutputFunction", reinterpret_cast<void**>(&setSDLOutput)}}))
    {
        setSDLOutput(sdlMessage, nullptr);
    }
}

} // namespace

void SoundLibraryMessages::install()
{
    static bool s_installed = false;
    if (!s_installed)
    {
        s_installed = true;
        installRoutes();
    }
}

void SoundLibraryMessages::beginGathering()
{
    s_gathering = true;
    s_gathered.clear();
}

void SoundLibraryMessages::endGathering(const std::string& prefix)
{
    s_gathering = false;
    if (s_gathered.empty())
    {
        return;
    }
    std::string line = prefix;
    for (size_t i = 0; i < s_gathered.size(); ++i)
    {
        line += (i == 0 ? "" : "; ") + s_gathered[i];
    }
    s_gathered.clear();
    cocos2d::CCLog("%s", line.c_str());
}

} // namespace CocosDenshion
