#ifndef __CC_APPLICATION_H__
#define __CC_APPLICATION_H__

#include <string>
#include "CCApplicationProtocol.h"

NS_CC_BEGIN

class CCEGLView;

/** The engine's application: the game's delegate derives from it, and run() starts it.
 *  run() calls applicationDidFinishLaunching and then drives base::FrameLoop, with the window's
 *  events at the input stage (windowed views) and the director's main loop at the engine
 *  stage, until the director ends, the window closes or the frame limit is reached. On a
 *  headless view the application drives base::Clock (from before the launch, unless a test
 *  drives it already) and each frame first advances it by exactly the animation interval; a
 *  window waits for real time instead. run() may be called again later: every
 *  run launches (a new login runs the game again on the existing scene), and runFrames() goes
 *  on with the launched game without launching it again. The stages are added for a run and
 *  removed after it.
 *  When the frame loop is running already (the host's application drives it, and the game is
 *  started from inside one of its frames), run() launches, adds the director's stage if it is
 *  not there and returns at once; the stage then stays, and the host delivers the input. */
class CC_DLL CCApplication : public CCApplicationProtocol
{
public:
    CCApplication();
    virtual ~CCApplication();

    /** 0 after a run that ended normally, 1 when applicationDidFinishLaunching failed. */
    int run();

    /** Runs frames of the launched game, up to the frame limit, the director's end or stop(). */
    void runFrames();

    /** The application object (the one constructed last). */
    static CCApplication* sharedApplication();

    virtual void setAnimationInterval(double interval);
    double getAnimationInterval() const { return m_dAnimationInterval; }

    virtual ccLanguageType getCurrentLanguage();
    virtual TargetPlatform getTargetPlatform();

    /** Stop run() after this many frames of the run (0: no limit). */
    void setFrameLimit(unsigned long frames) { m_uFrameLimit = frames; }
    unsigned long getFrameLimit() const { return m_uFrameLimit; }
    /** Frames run by the last (or current) run(). */
    unsigned long getFramesRun() const { return m_uFramesRun; }

    /** Asks the current run() to return after the frame in progress. */
    void stop() { m_bStopRequested = true; }

    /** The application package (resources, config.plist); also set on CCFileUtils. */
    void setResourceRootPath(const std::string& rootResDir);
    const std::string& getResourceRootPath(void) const { return m_resourceRootPath; }

protected:
    void addDirectorStage();
    /** Whether the view is headless; a headless one gets the driven clock. */
    static bool driveClockWhenHeadless(CCEGLView* pView);

    double m_dAnimationInterval;
    unsigned long m_uFrameLimit;
    unsigned long m_uFramesRun;
    bool m_bStopRequested;
    int m_iDirectorStage;
    std::string m_resourceRootPath;

    static CCApplication* sm_pSharedApplication;
};

NS_CC_END

#endif
