#ifndef UI_UICLICKSOUND_H
#define UI_UICLICKSOUND_H

namespace QZRM {

// The click that buttons and radio panels play after a tap: the package's click sound, once,
// unless the player switched sound off (the persistent "soundType" setting reads "2").
class UIClickSound
{
public:
    // Reads a persistent setting by key: its text, or null when it has none.
    typedef const char* (*SettingReader)(const char* key);

    // Where the sound switch is read. Without a reader the sound is on.
    static void setSettingReader(SettingReader reader);

    static bool isSoundOn();

    // Plays the click when sound is on.
    static void play();
};

} // namespace QZRM

#endif
