#ifndef __SOUND_LIBRARY_MESSAGES_H__
#define __SOUND_LIBRARY_MESSAGES_H__

#include <string>

namespace CocosDenshion {

/** What the sound libraries say by themselves goes through the log: ALSA's messages, which it
 *  would write to standard error as raw "ALSA lib ..." lines (eight of them when a system has
 *  no sound device), and SDL's own log. While the audio device opens, ALSA's messages are
 *  gathered into one line, since together they explain the one outcome that follows. Main
 *  thread, as the back end. */
class SoundLibraryMessages
{
public:
    /** Installs the routes once; a library that is not there has nothing to route. */
    static void install();

    /** From here until endGathering, ALSA's messages are kept instead of logged. */
    static void beginGathering();
    /** Logs the gathered messages as one line behind the prefix, each distinct one once. */
    static void endGathering(const std::string& prefix);
};

} // namespace CocosDenshion

#endif // __SOUND_LIBRARY_MESSAGES_H__
