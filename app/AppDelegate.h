#ifndef APP_APPDELEGATE_H
#define APP_APPDELEGATE_H

#include "CCApplication.h"
#include "CCGeometry.h"

// The engine's application object: configures the director and the GL view and runs the
// game's one root scene. The application shell owns the single instance and runs it once the
// player has logged in; the shell relays the life-cycle events to it.
class AppDelegate : public cocos2d::CCApplication
{
public:
    AppDelegate();
    virtual ~AppDelegate();

    virtual bool applicationDidFinishLaunching();
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();

    // The design resolution the game lays itself out in for a frame size: 1024 points wide
    // on large frames, 960 on small ones, the height in proportion. False when the frame size
    // itself is kept (widths from 481 to 1024, and frames without a width).
    static bool designResolutionForFrame(const cocos2d::CCSize& frameSize,
                                         cocos2d::CCSize* designSize);
};

#endif
