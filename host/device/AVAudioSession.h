#ifndef HOST_DEVICE_AVAUDIOSESSION_H
#define HOST_DEVICE_AVAUDIOSESSION_H

#include <mutex>

namespace host {

// The application's audio session. On the device, activating it stops the music another
// application plays in the background. A desktop mixes the sound of every program, so no other
// program's audio counts as playing in the way unless a test says it does
// (setOtherAudioPlaying); activating the session then stops it, as on the device.
class AVAudioSession
{
public:
    static AVAudioSession* sharedInstance();

    bool isOtherAudioPlaying() const;
    void setOtherAudioPlaying(bool playing);
    // True once activated; another application's audio has stopped.
    bool setActive(bool active);
    bool isActive() const;
    // Inactive, nothing else playing (tests start afresh).
    void reset();

private:
    AVAudioSession() = default;
    mutable std::mutex m_mutex;
    bool m_active = false;
    bool m_otherAudioPlaying = false;
};

} // namespace host

#endif
