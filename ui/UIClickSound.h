#ifndef UI_UICLICKSOUND_H
#define UI_UICLICKSOUND_H

namespace QZRM {

// The click that buttons and radio panels play after a tap: the package's click sound, once,
// unless the player switched sound off (the persistent store's "soundType" reads "2").
class UIClickSound
{
public:
    static bool isSoundOn();

    // Plays the click when sound is on.
    static void play();
};

} // namespace QZRM

#endif
