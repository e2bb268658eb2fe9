#ifndef __CCDIRECTOR_H__
#define __CCDIRECTOR_H__

#include "CCPlatformMacros.h"
#include "CCObject.h"
#include "ccTypes.h"
#include "CCGeometry.h"
#include "CCArray.h"
#include "CCGL.h"
#include "kazmath/mat4.h"
#include "CCProtocols.h"

NS_CC_BEGIN

typedef enum {
    /// sets a 2D projection (orthogonal projection)
    kCCDirectorProjection2D,
    /// sets a 3D projection with a fovy=60, znear=0.5f and zfar=1500.
    kCCDirectorProjection3D,
    /// it calls "updateProjection" on the projection delegate.
    kCCDirectorProjectionCustom,
    /// Default projection is 3D projection
    kCCDirectorProjectionDefault = kCCDirectorProjection3D,
} ccDirectorProjection;

class CCLabelAtlas;
class CCScene;
class CCEGLView;
class CCNode;
class CCScheduler;
class CCActionManager;
class CCTouchDispatcher;
class CCKeypadDispatcher;
class CCAccelerometer;

/** Runs the scenes: keeps the scene stack, the view, the scheduler and the action
 *  manager, and draws one frame per mainLoop call. The program's frame loop calls
 *  mainLoop once per frame; every time read goes through CCTime, so a driven clock
 *  drives the director too.
 *
 *  Scene changes take effect at the start of the next frame: the old scene gets onExit
 *  (and cleanup, unless it was pushed) and the new one onEnter. */
class CC_DLL CCDirector : public CCObject
{
public:
    CCDirector(void);
    virtual ~CCDirector(void);
    virtual bool init(void);

    // -- attributes
    inline CCScene* getRunningScene(void) { return m_pRunningScene; }

    inline double getAnimationInterval(void) { return m_dAnimationInterval; }
    virtual void setAnimationInterval(double dValue) = 0;

    inline bool isDisplayStats(void) { return m_bDisplayStats; }
    inline void setDisplayStats(bool bDisplayStats) { m_bDisplayStats = bDisplayStats; }

    inline float getSecondsPerFrame() { return m_fSecondsPerFrame; }

    inline CCEGLView* getOpenGLView(void) { return m_pobOpenGLView; }
    /** Takes the view the director draws into; sets the default GL state and projection. */
    void setOpenGLView(CCEGLView* pobOpenGLView);

    inline bool isNextDeltaTimeZero(void) { return m_bNextDeltaTimeZero; }
    void setNextDeltaTimeZero(bool bNextDeltaTimeZero);

    inline bool isPaused(void) { return m_bPaused; }

    inline unsigned int getTotalFrames(void) { return m_uTotalFrames; }

    inline ccDirectorProjection getProjection(void) { return m_eProjection; }
    void setProjection(ccDirectorProjection kProjection);

    /** The whole frame buffer as viewport (through the view's design-resolution mapping). */
    void setViewport();

    /** Whether the replaced scene gets cleanup (the current scene change sends it). */
    inline bool isSendCleanupToScene(void) { return m_bSendCleanupToScene; }

    /** A node drawn after the scene every frame (notifications); it gets onEnter. */
    CCNode* getNotificationNode();
    void setNotificationNode(CCNode* node);

    CCDirectorDelegate* getDelegate() const;
    void setDelegate(CCDirectorDelegate* pDelegate);

    // -- window size
    /** The size of the GL view in points (the design resolution when one is set). */
    CCSize getWinSize(void);
    CCSize getWinSizeInPixels(void);
    CCSize getVisibleSize();
    CCPoint getVisibleOrigin();

    /** Window coordinates (origin top left) to GL coordinates (origin bottom left). */
    CCPoint convertToGL(const CCPoint& obPoint);
    CCPoint convertToUI(const CCPoint& obPoint);

    /** The z of the eye in the 3D projection. */
    float getZEye(void);

    // -- scene management
    /** The first scene. Called while a scene runs, it pushes the scene (a running scene
     *  passed again exits and enters again, without cleanup). */
    void runWithScene(CCScene* pScene);
    /** Suspends the running scene (no cleanup) and runs pScene on top of it. */
    void pushScene(CCScene* pScene);
    /** Back to the scene below; with none left the director ends. */
    void popScene(void);
    void popToRootScene(void);
    void replaceScene(CCScene* pScene);

    /** Ends the director at the end of this frame: the scenes are cleaned up and released
     *  and the view is told to end. */
    void end(void);
    /** Stops the scheduler's time (actions and timers); frames are still drawn. */
    void pause(void);
    /** Resumes after pause; the time spent paused does not count. */
    void resume(void);

    virtual void stopAnimation(void) = 0;
    virtual void startAnimation(void) = 0;

    /** Draws one frame: ticks the scheduler (unless paused), then visits the scene. */
    void drawScene(void);

    /** Drops the cached data (textures, sprite frames, fonts). */
    void purgeCachedData(void);

    void setGLDefaultValues(void);
    void setAlphaBlending(bool bOn);
    void setDepthTest(bool bOn);

    /** One frame of the engine; the program's loop calls it. */
    virtual void mainLoop(void) = 0;

    /** Content scale factor: pixels per point. */
    void setContentScaleFactor(float scaleFactor);
    float getContentScaleFactor(void);

    // -- the director's services
    CC_PROPERTY(CCScheduler*, m_pScheduler, Scheduler);
    CC_PROPERTY(CCActionManager*, m_pActionManager, ActionManager);
    CC_PROPERTY(CCTouchDispatcher*, m_pTouchDispatcher, TouchDispatcher);
    CC_PROPERTY(CCKeypadDispatcher*, m_pKeypadDispatcher, KeypadDispatcher);
    CC_PROPERTY(CCAccelerometer*, m_pAccelerometer, Accelerometer);

    /** The delta time of the current frame, in seconds. */
    inline float getDeltaTime() { return m_fDeltaTime; }

    /** Whether end() has been called and not yet carried out or the director restarted. */
    inline bool isPurgeRequested() { return m_bPurgeDirecotorInNextLoop; }

    static CCDirector* sharedDirector(void);

protected:
    void purgeDirector();
    bool m_bPurgeDirecotorInNextLoop;

    void setNextScene(void);

    void showStats();
    void createStatsLabel();
    void calculateMPF();
    void getFPSImageData(unsigned char** datapointer, unsigned int* length);

    /** Delta time since the last frame, from CCTime. */
    void calculateDeltaTime();
    // the frame's colour, and its depth when a frame may have written it
    void clearFrame();

protected:
    CCEGLView* m_pobOpenGLView;

    double m_dAnimationInterval;
    double m_dOldAnimationInterval;

    bool m_bLandscape;

    bool m_bDisplayStats;
    float m_fAccumDt;
    float m_fFrameRate;

    CCLabelAtlas* m_pFPSLabel;
    CCLabelAtlas* m_pSPFLabel;
    CCLabelAtlas* m_pDrawsLabel;

    bool m_bPaused;

    unsigned int m_uTotalFrames;
    unsigned int m_uFrames;
    float m_fSecondsPerFrame;

    CCScene* m_pRunningScene;
    CCScene* m_pNextScene;

    bool m_bSendCleanupToScene;

    CCArray* m_pobScenesStack;

    struct cc_timeval* m_pLastUpdate;
    float m_fDeltaTime;

    bool m_bNextDeltaTimeZero;

    // Whether the depth buffer may hold more than its cleared value. Only a frame drawn with
    // the depth test on writes it, and clearing it every frame costs a software rasterizer
    // a tenth of a sprite frame, so it is cleared only after such a frame (and before the first).
    bool m_bDepthBufferWritten;

    ccDirectorProjection m_eProjection;

    CCSize m_obWinSizeInPoints;

    float m_fContentScaleFactor;

    char* m_pszFPS;

    CCNode* m_pNotificationNode;

    CCDirectorDelegate* m_pProjectionDelegate;

    friend class CCEGLViewProtocol;
};

/** The director the program uses: drawn from the program's frame loop, one scene per
 *  mainLoop call while the animation runs. */
class CCDisplayLinkDirector : public CCDirector
{
public:
    CCDisplayLinkDirector(void)
        : m_bInvalid(false)
    {}

    virtual void mainLoop(void);
    virtual void setAnimationInterval(double dValue);
    virtual void startAnimation(void);
    virtual void stopAnimation();

    inline bool isAnimationRunning() { return !m_bInvalid; }

protected:
    bool m_bInvalid;
};

NS_CC_END

#endif
