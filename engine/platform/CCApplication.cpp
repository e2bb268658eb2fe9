#include "CCApplication.h"
#include <chrono>
#include <stdlib.h>
#include <string.h>
#include <thread>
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
{
    sm_pSharedApplication = this;
}

CCApplication::~CCApplication()
{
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
    if (interval > 0.0)
    {
        m_dAnimationInterval = interval;
    }
}

void CCApplication::setResourceRootPath(const std::string& rootResDir)
{
    m_resourceRootPath = rootResDir;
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
    const char* names[] = { "LC_ALL", "LC_MESSAGES", "LANG" };
    const char* value = NULL;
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
    struct { const char* code; ccLanguageType language; } table[] = {
        { "zh", kLanguageChinese }, { "fr", kLanguageFrench }, { "it", kLanguageItalian },
        { "de", kLanguageGerman }, { "es", kLanguageSpanish }, { "ru", kLanguageRussian },
        { "ko", kLanguageKorean }, { "ja", kLanguageJapanese }, { "hu", kLanguageHungarian },
        { "pt", kLanguagePortuguese }, { "ar", kLanguageArabic },
    };
    for (const auto& entry : table)
    {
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
        pView->clearEndRequest();
    }
    // the launch already reads the clock the frames will drive
    driveClockWhenHeadless(pView);
    if (!applicationDidFinishLaunching())
    {
        return 1;
    }
    runFrames();
    return 0;
}

void CCApplication::runFrames()
{
    m_bStopRequested = false;
    m_uFramesRun = 0;
    base::FrameLoop* pLoop = base::FrameLoop::sharedFrameLoop();
    std::vector<int> stages;
    CCEGLView* pView = CCEGLView::existingOpenGLView();
    if (pView && !pView->isHeadless())
    {
        stages.push_back(pLoop->addStage(base::FrameLoop::kInput, "window events", [] {
            CCEGLView* pCurrent = CCEGLView::existingOpenGLView();
            if (pCurrent)
            {
                pCurrent->pollInputEvents();
            }
        }));
    }
    stages.push_back(pLoop->addStage(base::FrameLoop::kEngine, "director", [] {
        CCDirector::sharedDirector()->mainLoop();
    }));

    const bool headless = driveClockWhenHeadless(pView);

    double nextFrame = base::Clock::now();
    while (!m_bStopRequested && (m_uFrameLimit == 0 || m_uFramesRun < m_uFrameLimit))
    {
        // the director's interval is the one the game set (and 1/4 s while paused)
        double interval = CCDirector::sharedDirector()->getAnimationInterval();
        if (interval > 0.0)
        {
            m_dAnimationInterval = interval;
        }
        if (headless)
        {
            base::Clock::advance(m_dAnimationInterval);
        }
        else
        {
            double wait = nextFrame - base::Clock::now();
            if (wait > 0)
            {
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            }
            nextFrame = std::max(nextFrame + m_dAnimationInterval, base::Clock::now());
        }
        pLoop->runFrame();
        ++m_uFramesRun;

        CCEGLView* pCurrent = CCEGLView::existingOpenGLView();
        if (pCurrent && pCurrent->isEndRequested())
        {
            // the director ended, or the window closed
            break;
        }
    }

    for (int id : stages)
    {
        pLoop->removeStage(id);
    }
}

NS_CC_END
