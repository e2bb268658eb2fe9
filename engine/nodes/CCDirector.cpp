/*
 * Runs the game's frame loop and owns what the loop needs: the scene stack, the clock, the
 * projection and the scheduler, action and input services. The host calls mainLoop once per frame;
 * it either tears the director down or calls drawScene, which measures the elapsed time, ticks the
 * scheduler, swaps in a queued scene and draws it. Scene calls such as pushScene, replaceScene and
 * popScene edit the stack and set m_pNextScene, so the change itself waits for setNextScene in the
 * next drawn frame. Likewise end() raises a flag, and purgeDirector does the work on the following
 * mainLoop. A view must be given through setOpenGLView before GL defaults and projection can be
 * set, because both depend on its size.
 */
#include "CCDirector.h"

#include "CCAccelerometer.h"
#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCKeypadDispatcher.h"
#include "CCPointExtension.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCTime.h"
#include "CCTouchDispatcher.h"
#include "ccGLStateCache.h"
#include "kazmath/GL/matrix.h"
#include "kazmath/kazmath.h"

#if __has_include("CCTextureCache.h")
#include "CCTextureCache.h"
// Marks the header as found in this build. The purge code further down tests the same macro, so
// the director still compiles in a build that leaves this cache out.
#define CC_DIRECTOR_HAS_TEXTURE_CACHE 1
#endif
#if __has_include("CCSpriteFrameCache.h")
#include "CCSpriteFrameCache.h"
#define CC_DIRECTOR_HAS_SPRITE_FRAME_CACHE 1
#endif
#if __has_include("CCAnimationCache.h")
#include "CCAnimationCache.h"
#define CC_DIRECTOR_HAS_ANIMATION_CACHE 1
#endif
#if __has_include("CCLabelBMFont.h")
#include "CCLabelBMFont.h"
#define CC_DIRECTOR_HAS_BMFONT 1
#endif
#if __has_include("CCFileUtils.h")
#include "CCFileUtils.h"
#define CC_DIRECTOR_HAS_FILE_UTILS 1
#endif
#if __has_include("CCShaderCache.h")
#include "CCShaderCache.h"
#define CC_DIRECTOR_HAS_SHADER_CACHE 1
#endif

NS_CC_BEGIN

unsigned int g_uNumberOfDraws = 0;

// The one shared instance. The destructor sets it back to NULL, which is what lets a later
// sharedDirector() build a new one.
static CCDisplayLinkDirector* s_SharedDirector = NULL;

// Frames per second; init turns it into the starting interval of 1/60, about 0.0167 seconds.
#define kDefaultFPS 60

// Creates the director on first use. The pointer is stored before init() runs, so a nested call
// made during init would get this same object instead of constructing a second one.
CCDirector* CCDirector::sharedDirector(void)
{
    if (!s_SharedDirector)
    {
        s_SharedDirector = new CCDisplayLinkDirector();
        s_SharedDirector->init();
    }
    return s_SharedDirector;
}

CCDirector::CCDirector(void) {}

// Sets every field the loop relies on, since the constructor leaves them alone. No view exists
// yet, so nothing here touches GL; that work waits for setOpenGLView.
bool CCDirector::init(void)
{
    m_pRunningScene = NULL;
    m_pNextScene = NULL;
    m_pNotificationNode = NULL;

    m_dOldAnimationInterval = m_dAnimationInterval = 1.0 / kDefaultFPS;
    m_pobScenesStack = new CCArray();

    m_pProjectionDelegate = NULL;
    m_eProjection = kCCDirectorProjectionDefault;

    m_bLandscape = false;
    m_bDisplayStats = false;
    m_fAccumDt = 0.0f;
    m_fFrameRate = 0.0f;
    m_pFPSLabel = NULL;
    m_pSPFLabel = NULL;
    m_pDrawsLabel = NULL;
    m_uTotalFrames = m_uFrames = 0;
    m_fSecondsPerFrame = 0.0f;
    // Nine characters and the terminator; showStats passes the same size of 10 to snprintf, and
    // the two must change together.
    m_pszFPS = new char[10];
    m_pszFPS[0] = '\0';

    m_fDeltaTime = 0.0f;
    m_bNextDeltaTimeZero = false;
    // True at the start so that the first clearFrame also clears the depth buffer, whose contents
    // are undefined until then.
    m_bDepthBufferWritten = true;
    m_pLastUpdate = new struct cc_timeval();
    CCTime::gettimeofdayCocos2d(m_pLastUpdate, NULL);

    m_bPaused = false;
    m_bPurgeDirecotorInNextLoop = false;
    m_bSendCleanupToScene = false;

    m_obWinSizeInPoints = CCSizeZero;
    m_pobOpenGLView = NULL;
    m_fContentScaleFactor = 1.0f;

    // the services the nodes find through the director
    m_pScheduler = new CCScheduler();
    m_pActionManager = new CCActionManager();
    // Actions advance through the scheduler, not through a call of their own in drawScene, so
    // pausing the scheduler tick also stops the actions.
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kCCPrioritySystem, false);
    m_pTouchDispatcher = new CCTouchDispatcher();
    m_pTouchDispatcher->init();
    m_pKeypadDispatcher = new CCKeypadDispatcher();
    m_pAccelerometer = new CCAccelerometer();

    // the frame's autorelease pool
    CCPoolManager::sharedPoolManager()->push();

    return true;
}

// Normally reached through the release() at the end of purgeDirector, when the running scene and
// the notification node are already NULL. The releases here cover a director that is destroyed
// without that teardown.
CCDirector::~CCDirector(void)
{
    CC_SAFE_RELEASE(m_pRunningScene);
    CC_SAFE_RELEASE(m_pNotificationNode);
    CC_SAFE_RELEASE(m_pobScenesStack);

    // The scheduler stops driving the action manager first: nodes that outlive the
    // director keep their own references to both.
    if (m_pScheduler)
    {
        m_pScheduler->unscheduleUpdateForTarget(m_pActionManager);
    }
    CC_SAFE_RELEASE(m_pScheduler);
    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pTouchDispatcher);
    CC_SAFE_RELEASE(m_pKeypadDispatcher);
    CC_SAFE_DELETE(m_pAccelerometer);

    // the frame's pool goes with the director
    CCPoolManager::sharedPoolManager()->pop();
    CCPoolManager::purgePoolManager();

    delete m_pLastUpdate;
    delete[] m_pszFPS;

    // Another director may have become the shared one; only the instance that holds the pointer
    // may clear it.
    if (s_SharedDirector == this)
    {
        s_SharedDirector = NULL;
    }
}

// Puts GL into the state the nodes expect: blending on, depth test off, the current projection and
// opaque black as clear colour. m_obWinSizeInPoints must be filled in first, as setProjection
// computes from it.
void CCDirector::setGLDefaultValues(void)
{
    CCAssert(m_pobOpenGLView, "opengl view should not be null");

    setAlphaBlending(true);
    setDepthTest(false);
    setProjection(m_eProjection);

    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

// Draws one frame. While paused the scheduler is skipped but the scene is still visited and the
// buffers swapped, so the picture stays on screen without advancing.
void CCDirector::drawScene(void)
{
    // Measured first, because the scheduler tick and showStats both use this frame's m_fDeltaTime.
    calculateDeltaTime();

    if (!m_bPaused)
    {
        m_pScheduler->update(m_fDeltaTime);
    }

    clearFrame();

    // a scene change made during the tick shows from this frame on
    if (m_pNextScene)
    {
        setNextScene();
    }

    // The push and the pop below bracket the drawing, so transforms applied by the nodes do not
    // carry over into the next frame. The notification node is visited after the scene and
    // therefore lands on top of it.
    kmGLPushMatrix();

    if (m_pRunningScene)
    {
        m_pRunningScene->visit();
    }
    if (m_pNotificationNode)
    {
        m_pNotificationNode->visit();
    }
    if (m_bDisplayStats)
    {
        showStats();
    }

    kmGLPopMatrix();

    // a depth test left on by what drew the frame (not only through setDepthTest)
    m_bDepthBufferWritten = m_bDepthBufferWritten || glIsEnabled(GL_DEPTH_TEST);
    m_uTotalFrames++;

    if (m_pobOpenGLView)
    {
        m_pobOpenGLView->swapBuffers();
    }

    // Runs after swapBuffers so that the measured time includes the swap.
    if (m_bDisplayStats)
    {
        calculateMPF();
    }
}

// Clears the colour buffer each frame and the depth buffer only when it may have been written.
// Example: a frame drawn with the depth test on leaves the flag true, so the next frame clears
// both; if the test is off by then the flag drops, and the frame after that clears colour alone.
void CCDirector::clearFrame(void)
{
    if (!m_bDepthBufferWritten)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_bDepthBufferWritten = glIsEnabled(GL_DEPTH_TEST);
}

// Sets m_fDeltaTime to the seconds since m_pLastUpdate, then moves that mark to now. If the clock
// cannot be read, the step is 0 and the mark stays, so the next good reading covers the whole gap.
void CCDirector::calculateDeltaTime(void)
{
    struct cc_timeval now;
    if (CCTime::gettimeofdayCocos2d(&now, NULL) != 0)
    {
        CCLOG("error in gettimeofday");
        m_fDeltaTime = 0;
        return;
    }

    // A one-shot request to skip time, for instance after a long load. The mark is still moved
    // below, so the skipped time is dropped and not delivered a frame later.
    if (m_bNextDeltaTimeZero)
    {
        m_fDeltaTime = 0;
        m_bNextDeltaTimeZero = false;
    }
    else
    {
        // The difference comes in milliseconds: 16 ms becomes a step of 0.016. There is no upper
        // limit, so a long stall arrives as one long step unless setNextDeltaTimeZero was called.
        m_fDeltaTime = (float)(CCTime::timersubCocos2d(m_pLastUpdate, &now) / 1000.0);
        // a clock set back must not run time backwards
        m_fDeltaTime = MAX(0, m_fDeltaTime);
    }

    *m_pLastUpdate = now;
}

// Attaches the view and completes the setup that init could not do. The view is stored without a
// retain, so it must live until purgeDirector lets go of it. Passing the same view again returns
// early and does not read its size again.
void CCDirector::setOpenGLView(CCEGLView* pobOpenGLView)
{
    CCAssert(pobOpenGLView, "opengl view should not be null");
    if (pobOpenGLView == NULL || m_pobOpenGLView == pobOpenGLView)
    {
        return;
    }
    m_pobOpenGLView = pobOpenGLView;

    // the design resolution when one is set, else the frame
    m_obWinSizeInPoints = m_pobOpenGLView->getDesignResolutionSize();

    // The order matters: the window size is read above, and setGLDefaultValues then builds the
    // viewport and projection from it.
    createStatsLabel();
    setGLDefaultValues();

    m_pobOpenGLView->setTouchDelegate(m_pTouchDispatcher);
    m_pTouchDispatcher->setDispatchEvents(true);
}

void CCDirector::setNextDeltaTimeZero(bool bNextDeltaTimeZero)
{
    m_bNextDeltaTimeZero = bNextDeltaTimeZero;
}

void CCDirector::setViewport()
{
    if (m_pobOpenGLView)
    {
        m_pobOpenGLView->setViewPortInPoints(0, 0, m_obWinSizeInPoints.width,
                                             m_obWinSizeInPoints.height);
    }
}

// Rebuilds the viewport and both matrices from the window size, leaving the modelview matrix as
// the current one in the 2D and 3D cases. The chosen mode is remembered, so setGLDefaultValues can
// apply it again for a new view.
void CCDirector::setProjection(ccDirectorProjection kProjection)
{
    // set for a new view or size too, whose depth buffer holds anything until cleared
    m_bDepthBufferWritten = true;
    CCSize size = m_obWinSizeInPoints;

    // Done before the switch, so a custom delegate finds the standard viewport in place and may
    // override it.
    setViewport();

    switch (kProjection)
    {
    case kCCDirectorProjection2D:
    {
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();
        kmMat4 orthoMatrix;
        // One unit equals one point, with the origin at the bottom left. Anything whose depth
        // leaves the range of -1024 to 1024 is clipped.
        kmMat4OrthographicProjection(&orthoMatrix, 0, size.width, 0, size.height, -1024, 1024);
        kmGLMultMatrix(&orthoMatrix);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
    }
    break;

    case kCCDirectorProjection3D:
    {
        // With a window 640 points high the eye is about 553.3 away and the far plane, at twice
        // that, about 1106.7. The z = 0 plane thus lies midway, leaving nearly equal room in front
        // of it and behind it.
        float zeye = this->getZEye();

        kmMat4 matrixPerspective, matrixLookup;

        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();

        // the eye sits where the 60 degree view shows exactly the window at z = 0
        kmMat4PerspectiveProjection(&matrixPerspective, 60,
                                    (GLfloat)size.width / (size.height ? size.height : 1), 0.1f,
                                    zeye * 2);
        kmGLMultMatrix(&matrixPerspective);

        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
        kmVec3 eye, center, up;
        kmVec3Fill(&eye, size.width / 2, size.height / 2, zeye);
        kmVec3Fill(&center, size.width / 2, size.height / 2, 0.0f);
        kmVec3Fill(&up, 0.0f, 1.0f, 0.0f);
        kmMat4LookAt(&matrixLookup, &eye, &center, &up);
        kmGLMultMatrix(&matrixLookup);
    }
    break;

    case kCCDirectorProjectionCustom:
        // Without a delegate the matrices stay as they were. The mode is still stored, so a
        // delegate set later is asked the next time the projection is applied.
        if (m_pProjectionDelegate)
        {
            m_pProjectionDelegate->updateProjection();
        }
        break;

    default:
        CCLOG("cocos2d: Director: unrecognized projection");
        break;
    }

    m_eProjection = kProjection;
    ccGLSetProjectionMatrixDirty();
}

void CCDirector::purgeCachedData(void)
{
    // a memory warning: everything that can be read again from the files goes
#ifdef CC_DIRECTOR_HAS_BMFONT
    CCLabelBMFont::purgeCachedData();
#endif
#ifdef CC_DIRECTOR_HAS_TEXTURE_CACHE
    // Tests the pointer directly, because sharedDirector() would create a director just to empty
    // caches. Textures are GL objects, so they are touched only while a view is attached.
    if (s_SharedDirector && s_SharedDirector->getOpenGLView())
    {
        CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    }
#endif
#ifdef CC_DIRECTOR_HAS_FILE_UTILS
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
#endif
}

float CCDirector::getZEye(void)
{
    return (m_obWinSizeInPoints.height / 1.1566f);
}

// Off means more than disabling GL_BLEND: the function is also set to ONE, ZERO, under which the
// source simply replaces what is there.
void CCDirector::setAlphaBlending(bool bOn)
{
    if (bOn)
    {
        glEnable(GL_BLEND);
        ccGLBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
    }
    else
    {
        glDisable(GL_BLEND);
        ccGLBlendFunc(GL_ONE, GL_ZERO);
    }
}

// Switching on marks the depth buffer as written; switching off leaves that mark, so values left
// by earlier drawing are still cleared by the next clearFrame.
void CCDirector::setDepthTest(bool bOn)
{
    if (bOn)
    {
        m_bDepthBufferWritten = true;
        glClearDepthf(1.0f);
        glEnable(GL_DEPTH_TEST);
        // LEQUAL lets a later fragment at the same depth pass, so sprites sharing one z still
        // cover each other in drawing order.
        glDepthFunc(GL_LEQUAL);
    }
    else
    {
        glDisable(GL_DEPTH_TEST);
    }
}

// Flips y between a top-left and a bottom-left origin: in a window 640 high, y = 100 becomes 540.
// The flip is its own inverse, which is why convertToUI uses the same formula.
CCPoint CCDirector::convertToGL(const CCPoint& uiPoint)
{
    return ccp(uiPoint.x, m_obWinSizeInPoints.height - uiPoint.y);
}

CCPoint CCDirector::convertToUI(const CCPoint& glPoint)
{
    return ccp(glPoint.x, m_obWinSizeInPoints.height - glPoint.y);
}

CCSize CCDirector::getWinSize(void)
{
    return m_obWinSizeInPoints;
}

// Points times the content scale factor: 480 x 320 with a factor of 2 gives 960 x 640.
CCSize CCDirector::getWinSizeInPixels()
{
    return CCSizeMake(m_obWinSizeInPoints.width * m_fContentScaleFactor,
                      m_obWinSizeInPoints.height * m_fContentScaleFactor);
}

CCSize CCDirector::getVisibleSize()
{
    if (m_pobOpenGLView)
    {
        return m_pobOpenGLView->getVisibleSize();
    }
    return m_obWinSizeInPoints;
}

CCPoint CCDirector::getVisibleOrigin()
{
    if (m_pobOpenGLView)
    {
        return m_pobOpenGLView->getVisibleOrigin();
    }
    return CCPointZero;
}

// -- scene management

void CCDirector::runWithScene(CCScene* pScene)
{
    CCAssert(
        pScene != NULL,
        "This command can only be used to start the CCDirector. There is already a scene present.");
    CCAssert(m_pRunningScene == NULL, "m_pRunningScene should be null");
    if (pScene == NULL)
    {
        return;
    }
    // Run again with the scene that already runs (a relaunch after a new login): it keeps
    // running as it is. Another scene goes on the stack as a push, so the running one exits
    // without cleanup and nothing is lost.
    unsigned int count = m_pobScenesStack->count();
    if (count == 0 || m_pobScenesStack->objectAtIndex(count - 1) != pScene)
    {
        pushScene(pScene);
    }
    // The push only queued the scene. This restarts the clock and lets mainLoop draw, and the
    // first drawScene then enters the scene.
    startAnimation();
}

// Swaps the top of the stack and leaves the scenes below untouched. The outgoing scene survives
// losing its stack entry because the director holds its own reference to the running scene until
// setNextScene.
void CCDirector::replaceScene(CCScene* pScene)
{
    CCAssert(pScene != NULL, "the scene should not be null");
    if (pScene == NULL)
    {
        return;
    }
    unsigned int index = m_pobScenesStack->count();
    if (index == 0)
    {
        // nothing runs yet: replacing is pushing the first scene
        pushScene(pScene);
        return;
    }
    m_bSendCleanupToScene = true;
    m_pobScenesStack->replaceObjectAtIndex(index - 1, pScene);
    m_pNextScene = pScene;
}

void CCDirector::pushScene(CCScene* pScene)
{
    CCAssert(pScene, "the scene should not null");
    if (pScene == NULL)
    {
        return;
    }
    // The covered scene will be returned to, so it gets onExit without cleanup and keeps its
    // actions and timers.
    m_bSendCleanupToScene = false;
    m_pobScenesStack->addObject(pScene);
    // Not retained here; the stack entry keeps the scene alive until setNextScene takes a
    // reference.
    m_pNextScene = pScene;
}

// Goes back to the scene below and has the leaving one cleaned up. Popping the last scene ends the
// run: m_pNextScene is not set, and the running scene stays until purgeDirector exits it.
void CCDirector::popScene(void)
{
    CCAssert(m_pRunningScene != NULL, "running scene should not null");
    if (m_pobScenesStack->count() == 0)
    {
        return;
    }
    m_pobScenesStack->removeLastObject();
    unsigned int c = m_pobScenesStack->count();

    if (c == 0)
    {
        end();
    }
    else
    {
        m_bSendCleanupToScene = true;
        m_pNextScene = (CCScene*)m_pobScenesStack->objectAtIndex(c - 1);
    }
}

// Unwinds the stack down to its first scene. With A, B, C stacked and C running, C is only taken
// off, B is cleaned up here, and A is queued; the next setNextScene then exits and cleans up C.
// With one scene or none, the director ends instead.
void CCDirector::popToRootScene(void)
{
    CCAssert(m_pRunningScene != NULL, "A running Scene is needed");
    unsigned int c = m_pobScenesStack->count();

    if (c <= 1)
    {
        if (c == 1)
        {
            m_pobScenesStack->removeLastObject();
        }
        end();
        return;
    }

    while (c > 1)
    {
        CCScene* current = (CCScene*)m_pobScenesStack->lastObject();
        // the running scene is left to setNextScene, which sends it onExit once
        if (current != m_pRunningScene)
        {
            if (current->isRunning())
            {
                current->onExitTransitionDidStart();
                current->onExit();
            }
            current->cleanup();
        }
        m_pobScenesStack->removeLastObject();
        c--;
    }
    m_pNextScene = (CCScene*)m_pobScenesStack->lastObject();
    m_bSendCleanupToScene = true;
}

// Only raises a flag, since the caller is often inside a scene's own callback. Tearing down at
// once would destroy objects that are still executing.
void CCDirector::end()
{
    m_bPurgeDirecotorInNextLoop = true;
}

// Ends the run in dependency order: scenes first, then the caches whose objects they use, then the
// view, and finally the director's own reference. Nothing may use the director after the last
// line, which can delete it.
void CCDirector::purgeDirector()
{
    // the view stops sending touches to this director
    getTouchDispatcher()->removeAllDelegates();

    // the scenes pushed below the running one were never cleaned up: they are now
    CCObject* pObj = NULL;
    CCARRAY_FOREACH(m_pobScenesStack, pObj)
    {
        // The running scene needs onExit before cleanup, so it is left to the block below. It may
        // also be missing from the stack, as after popping the last scene.
        if (pObj != m_pRunningScene)
        {
            ((CCScene*)pObj)->cleanup();
        }
    }

    if (m_pRunningScene)
    {
        m_pRunningScene->onExit();
        m_pRunningScene->cleanup();
        m_pRunningScene->release();
    }
    m_pRunningScene = NULL;
    m_pNextScene = NULL;
    m_pobScenesStack->removeAllObjects();

    stopAnimation();

    CC_SAFE_RELEASE_NULL(m_pNotificationNode);

    // the caches hold GL objects of this director's view
#ifdef CC_DIRECTOR_HAS_ANIMATION_CACHE
    CCAnimationCache::purgeSharedAnimationCache();
#endif
#ifdef CC_DIRECTOR_HAS_SPRITE_FRAME_CACHE
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
#endif
#ifdef CC_DIRECTOR_HAS_TEXTURE_CACHE
    CCTextureCache::purgeSharedTextureCache();
#endif
#ifdef CC_DIRECTOR_HAS_SHADER_CACHE
    CCShaderCache::purgeSharedShaderCache();
#endif
    // The purges above deleted GL objects that the state cache may still remember as bound. GL can
    // hand the same names out again, and a stale entry would then suppress a needed bind.
    ccGLInvalidateStateCache();

    // The view outlives the director (the program owns it); it hears that the run ended.
    if (m_pobOpenGLView)
    {
        m_pobOpenGLView->setTouchDelegate(NULL);
        m_pobOpenGLView->end();
        m_pobOpenGLView = NULL;
    }

    // A later sharedDirector() makes a fresh director, so the program can run again.
    release();
}

// Performs the queued change. The caller must have checked that m_pNextScene is set, because it is
// retained without a test.
void CCDirector::setNextScene(void)
{
    if (m_pRunningScene)
    {
        // Exit, optional cleanup and release of the old scene all come before the new one enters,
        // so the two are never active together. m_bSendCleanupToScene was chosen by the call that
        // queued the change: false for a push, true for a replace or pop.
        m_pRunningScene->onExit();
        if (m_bSendCleanupToScene)
        {
            m_pRunningScene->cleanup();
        }
        m_pRunningScene->release();
    }

    m_pRunningScene = m_pNextScene;
    m_pNextScene->retain();
    m_pNextScene = NULL;

    m_pRunningScene->onEnter();
    m_pRunningScene->onEnterTransitionDidFinish();
}

void CCDirector::pause(void)
{
    if (m_bPaused)
    {
        return;
    }
    // Saved before the slow rate overwrites it. The early return above protects this value: a
    // second pause() would otherwise store the 0.25 second interval, and resume would restore
    // that.
    m_dOldAnimationInterval = m_dAnimationInterval;

    // no need to draw at full rate while paused
    setAnimationInterval(1 / 4.0);
    m_bPaused = true;
}

void CCDirector::resume(void)
{
    if (!m_bPaused)
    {
        return;
    }
    setAnimationInterval(m_dOldAnimationInterval);

    // Moves the time mark to now, so the gap since the last paused frame does not become a step in
    // the first frame after resuming.
    if (CCTime::gettimeofdayCocos2d(m_pLastUpdate, NULL) != 0)
    {
        CCLOG("cocos2d: Director: Error in gettimeofday");
    }

    m_bPaused = false;
    m_fDeltaTime = 0;
}

// -- statistics: this engine keeps the figures; it has no atlas font to draw them

void CCDirector::showStats(void)
{
    // Counts frames and time until the interval is exceeded, then averages: 30 frames in 0.5
    // seconds give "60.0". Averaging keeps the figure from jumping with every frame.
    m_uFrames++;
    m_fAccumDt += m_fDeltaTime;

    if (m_fAccumDt > CC_DIRECTOR_STATS_INTERVAL)
    {
        m_fFrameRate = m_uFrames / m_fAccumDt;
        m_uFrames = 0;
        m_fAccumDt = 0;
        snprintf(m_pszFPS, 10, "%.1f", m_fFrameRate);
    }
    // Starts the draw count afresh for the next frame; this happens only while statistics are
    // switched on.
    g_uNumberOfDraws = 0;
}

// Time spent on this frame, not the time between frames: calculateDeltaTime set m_pLastUpdate at
// the start of the same drawScene, and this runs after the swap.
void CCDirector::calculateMPF()
{
    struct cc_timeval now;
    CCTime::gettimeofdayCocos2d(&now, NULL);
    m_fSecondsPerFrame = (float)(CCTime::timersubCocos2d(m_pLastUpdate, &now) / 1000.0);
}

void CCDirector::getFPSImageData(unsigned char** datapointer, unsigned int* length)
{
    if (datapointer)
    {
        *datapointer = NULL;
    }
    if (length)
    {
        *length = 0;
    }
}

// Creates no label; it restarts the averaging, so that a new view or scale factor does not mix
// with frames counted earlier.
void CCDirector::createStatsLabel()
{
    m_uFrames = 0;
    m_fAccumDt = 0;
}

float CCDirector::getContentScaleFactor(void)
{
    return m_fContentScaleFactor;
}

void CCDirector::setContentScaleFactor(float scaleFactor)
{
    // Zero and negative factors are ignored, which keeps the pixel size from collapsing or turning
    // negative.
    if (scaleFactor > 0 && scaleFactor != m_fContentScaleFactor)
    {
        m_fContentScaleFactor = scaleFactor;
        createStatsLabel();
    }
}

CCNode* CCDirector::getNotificationNode()
{
    return m_pNotificationNode;
}

// Replaces the node drawn above every scene; NULL removes it. The director keeps a reference and
// sends the enter and exit calls itself, as the node belongs to no scene.
void CCDirector::setNotificationNode(CCNode* node)
{
    if (node == m_pNotificationNode)
    {
        return;
    }
    CC_SAFE_RETAIN(node);
    if (m_pNotificationNode)
    {
        m_pNotificationNode->onExit();
        m_pNotificationNode->release();
    }
    m_pNotificationNode = node;
    // it is drawn every frame like a running scene, so it runs like one
    if (m_pNotificationNode)
    {
        m_pNotificationNode->onEnter();
        m_pNotificationNode->onEnterTransitionDidFinish();
    }
}

CCDirectorDelegate* CCDirector::getDelegate() const
{
    return m_pProjectionDelegate;
}

// Stored without a retain, so the delegate must outlive its use here. Setting it does not call it;
// that happens in setProjection with the custom mode.
void CCDirector::setDelegate(CCDirectorDelegate* pDelegate)
{
    m_pProjectionDelegate = pDelegate;
}

// -- the director's services

void CCDirector::setScheduler(CCScheduler* pScheduler)
{
    if (m_pScheduler != pScheduler)
    {
        // Retain comes before release in case the old object holds the last other reference to the
        // new one. The setters below keep the same order.
        CC_SAFE_RETAIN(pScheduler);
        CC_SAFE_RELEASE(m_pScheduler);
        m_pScheduler = pScheduler;
    }
}

CCScheduler* CCDirector::getScheduler()
{
    return m_pScheduler;
}

void CCDirector::setActionManager(CCActionManager* pActionManager)
{
    if (m_pActionManager != pActionManager)
    {
        CC_SAFE_RETAIN(pActionManager);
        CC_SAFE_RELEASE(m_pActionManager);
        m_pActionManager = pActionManager;
    }
}

CCActionManager* CCDirector::getActionManager()
{
    return m_pActionManager;
}

// Best called before setOpenGLView, which is where the dispatcher is handed to the view and
// enabled; this setter does neither.
void CCDirector::setTouchDispatcher(CCTouchDispatcher* pTouchDispatcher)
{
    if (m_pTouchDispatcher != pTouchDispatcher)
    {
        CC_SAFE_RETAIN(pTouchDispatcher);
        CC_SAFE_RELEASE(m_pTouchDispatcher);
        m_pTouchDispatcher = pTouchDispatcher;
    }
}

CCTouchDispatcher* CCDirector::getTouchDispatcher()
{
    return m_pTouchDispatcher;
}

void CCDirector::setKeypadDispatcher(CCKeypadDispatcher* pKeypadDispatcher)
{
    if (m_pKeypadDispatcher != pKeypadDispatcher)
    {
        CC_SAFE_RETAIN(pKeypadDispatcher);
        CC_SAFE_RELEASE(m_pKeypadDispatcher);
        m_pKeypadDispatcher = pKeypadDispatcher;
    }
}

CCKeypadDispatcher* CCDirector::getKeypadDispatcher()
{
    return m_pKeypadDispatcher;
}

// Unlike the other services, the accelerometer is not reference counted here: the director takes
// ownership and deletes the old one, so the caller must not delete what it passes in.
void CCDirector::setAccelerometer(CCAccelerometer* pAccelerometer)
{
    if (m_pAccelerometer != pAccelerometer)
    {
        CC_SAFE_DELETE(m_pAccelerometer);
        m_pAccelerometer = pAccelerometer;
    }
}

CCAccelerometer* CCDirector::getAccelerometer()
{
    return m_pAccelerometer;
}

// -- CCDisplayLinkDirector

void CCDisplayLinkDirector::startAnimation(void)
{
    // Resets the time mark so that the time spent stopped is not delivered as one large step.
    if (CCTime::gettimeofdayCocos2d(m_pLastUpdate, NULL) != 0)
    {
        CCLOG("cocos2d: DisplayLinkDirector: Error on gettimeofday");
    }
    m_bInvalid = false;
}

// One turn of the loop. A pending end() takes priority over drawing and is honoured even while the
// animation is stopped.
void CCDisplayLinkDirector::mainLoop(void)
{
    if (m_bPurgeDirecotorInNextLoop)
    {
        // Cleared before the call, because purgeDirector may delete this object and no member may
        // be touched afterwards.
        m_bPurgeDirecotorInNextLoop = false;
        purgeDirector();
    }
    else if (!m_bInvalid)
    {
        drawScene();

        // the frame's autoreleased objects go now
        CCPoolManager::sharedPoolManager()->pop();
    }
}

void CCDisplayLinkDirector::stopAnimation(void)
{
    m_bInvalid = true;
}

// Records the interval; mainLoop does not wait for it, so the pace is up to whoever calls
// mainLoop. A running loop is restarted, which also resets the time mark, while a stopped one
// stays stopped.
void CCDisplayLinkDirector::setAnimationInterval(double dValue)
{
    m_dAnimationInterval = dValue;
    if (!m_bInvalid)
    {
        stopAnimation();
        startAnimation();
    }
}

NS_CC_END
