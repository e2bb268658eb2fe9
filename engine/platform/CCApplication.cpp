/*
 * Starts the game and runs its frames through base::FrameLoop, and answers the engine's questions
 * about platform, language and resource path. run() prepares the view and the clock, launches the
 * game, then either joins a loop that is already running or hands over to runFrames(). There the
 * window's events and the director's main loop are stages of the same loop, and the loop goes on
 * until stop(), an end request on the view or the frame limit.
 */
#include "CCApplication.h"
#include <stdlib.h>
#include <string.h>
#include "base/Clock.h"
#include "base/FrameLoop.h"
#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"

NS_CC_BEGIN

CCApplication* CCApplication::sm_pSharedApplication = NULL;

CCApplication::CCApplication()
    : m_dAnimationInterval(1.0 / 60.0)
    , m_uFrameLimit(0)
    , m_uFramesRun(0)
    , m_bStopRequested(false)
    , m_iDirectorStage(0)
{
    sm_pSharedApplication = this;
}

CCApplication::~CCApplication()
{
    // An application constructed later has taken over the pointer, so destroying an older one must
    // not clear it.
    if (sm_pSharedApplication == this)
    {
        sm_pSharedApplication = NULL;
    }
}

CCApplication* CCApplication::sharedApplication()
{
    return sm_pSharedApplication;
}

void CCApplication::setAnimationInterval(double interval)
{
    // Zero or a negative value is ignored and the previous interval stays, 1/60 s at first.
    if (interval > 0.0)
    {
        m_dAnimationInterval = interval;
    }
}

void CCApplication::setResourceRootPath(const std::string& rootResDir)
{
    m_resourceRootPath = rootResDir;
    // "/data/game" becomes "/data/game/", while an empty path stays empty, since a lone slash
    // would mean the file system's root.
    if (!m_resourceRootPath.empty() && m_resourceRootPath[m_resourceRootPath.size() - 1] != '/')
    {
        m_resourceRootPath += '/';
    }
    CCFileUtils::sharedFileUtils()->setResourceRootPath(m_resourceRootPath);
}

TargetPlatform CCApplication::getTargetPlatform()
{
    return kTargetLinux;
}

ccLanguageType CCApplication::getCurrentLanguage()
{
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    const char* value = NULL;
    // The first variable that is set and not empty decides; one set to "" is passed over like a
    // missing one.
    for (const char* name : names)
    {
        value = getenv(name);
        if (value && value[0])
        {
            break;
        }
    }
    if (!value || strlen(value) < 2)
    {
        return kLanguageEnglish;
    }
    struct
    {
        const char* code;
        ccLanguageType language;
    } table[] = {
        {"zh", kLanguageChinese},    {"fr", kLanguageFrench},   {"it", kLanguageItalian},
        {"de", kLanguageGerman},     {"es", kLanguageSpanish},  {"ru", kLanguageRussian},
        {"ko", kLanguageKorean},     {"ja", kLanguageJapanese}, {"hu", kLanguageHungarian},
        {"pt", kLanguagePortuguese}, {"ar", kLanguageArabic},
    };
    for (const auto& entry : table)
    {
        // Only the first two letters count: "pt_BR.UTF-8" gives Portuguese, and "C.UTF-8" matches
        // no entry and falls back to English.
        if (strncmp(value, entry.code, 2) == 0)
        {
            return entry.language;
        }
    }
    return kLanguageEnglish;
}

bool CCApplication::driveClockWhenHeadless(CCEGLView* pView)
{
    const bool headless = !pView || pView->isHeadless();
    if (headless && !base::Clock::isDriven())
    {
        // headless runs are the same every time: time moves by exactly one interval a frame
        base::Clock::drive();
    }
    return headless;
}

int CCApplication::run()
{
    m_bStopRequested = false;
    m_uFramesRun = 0;
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    if (pView)
    {
        // An end request left from an earlier run would otherwise fail the check in runFrames()
        // that keeps the loop going.
        pView->clearEndRequest();
    }
    // the launch already reads the clock the frames will drive
    driveClockWhenHeadless(pView);
    if (!applicationDidFinishLaunching())
    {
        return 1;
    }
    if (base::FrameLoop::sharedFrameLoop()->isRunning())
    {
        // The host drives the frames (its views ran before the engine): the director joins its
        // loop, once however often the game is launched.
        addDirectorStage();
        return 0;
    }
    runFrames();
    return 0;
}

void CCApplication::addDirectorStage()
{
    base::FrameLoop* pLoop = base::FrameLoop::sharedFrameLoop();
    // The id is 0 when no stage was added; hasStage() also catches an id the loop no longer knows.
    if (m_iDirectorStage == 0 || !pLoop->hasStage(m_iDirectorStage))
    {
        m_iDirectorStage = pLoop->addStage(base::FrameLoop::kEngine, "director",
                                           [] { CCDirector::sharedDirector()->mainLoop(); });
    }
}

void CCApplication::runFrames()
{
    // Repeated from run() because runFrames() can also be called on its own.
    m_bStopRequested = false;
    m_uFramesRun = 0;
    base::FrameLoop* pLoop = base::FrameLoop::sharedFrameLoop();
    int windowStage = 0;
    CCEGLView* pView = CCEGLView::existingOpenGLView();
    if (pView && !pView->isHeadless())
    {
        windowStage = pLoop->addStage(base::FrameLoop::kInput, "window events", [] {
            // Looked up again on each call, because the view may be purged or replaced while the
            // stage exists.
            CCEGLView* pCurrent = CCEGLView::existingOpenGLView();
            if (pCurrent)
            {
                pCurrent->pollInputEvents();
            }
        });
    }
    addDirectorStage();

    const bool headless = driveClockWhenHeadless(pView);

    m_uFramesRun = pLoop->run(
        m_uFrameLimit,
        [this] {
            // the director's interval is the one the game set (and 1/4 s while paused)
            double interval = CCDirector::sharedDirector()->getAnimationInterval();
            // A director interval that is not positive leaves the last good one in use.
            if (interval > 0.0)
            {
                m_dAnimationInterval = interval;
            }
            return m_dAnimationInterval;
        },
        headless,
        [this] {
            // A missing view does not end the loop; only a stop or an end request does.
            CCEGLView* pCurrent = CCEGLView::existingOpenGLView();
            // the director ended, or the window closed
            return !m_bStopRequested && !(pCurrent && pCurrent->isEndRequested());
        });

    if (windowStage)
    {
        pLoop->removeStage(windowStage);
    }
    pLoop->removeStage(m_iDirectorStage);
    // With the id back at 0, the next run adds a new director stage.
    m_iDirectorStage = 0;
}

NS_CC_END
