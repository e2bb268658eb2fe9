#include "app/MainGame.h"

#include "CCFileUtils.h"
#include "CCLuaEngine.h"
#include "SimpleAudioEngine.h"
#include "services/LzmaDecode.h"
#include "app/ScriptHooks.h"
#include "services/ChartletEffect.h"
#include "services/DynamicLayer.h"
#include "services/Persistent.h"
#include "services/PlatformInvoke.h"
#include "net/ConnectionManager.h"
#include "ui/GameUICache.h"
#include "ui/UIClipRects.h"
#include "ui/UILayer.h"
#include "world/MapLayer.h"
#include "world/animation/CFAnimationCache.h"

USING_NS_CC;

namespace QZRM {

// Filled once: the director holds the scene for the rest of the process. Should the director
// ever let the scene go, the destructor empties it, so no caller is handed a freed scene.
static MainGame* s_pMainGame = NULL;

MainGame::MainGame()
    : m_bNetPumpEnabled(false)
{}

MainGame* MainGame::sharedMainGame()
{
    if (s_pMainGame)
    {
        return s_pMainGame;
    }
    CCLog("start main game ");
    MainGame* scene = new MainGame();
    scene->m_bNetPumpEnabled = true;
    s_pMainGame = scene;
    if (scene->init())
    {
        scene->autorelease();
    }
    return scene;
}

bool MainGame::init()
{
    if (!CCScene::init())
    {
        return false;
    }
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    fileUtils->setDataDecoder(decodeLzmaBuffer);
    fileUtils->setResourcesScrambled(1);

    // A layer that could not be built is left out rather than handed to addChild as null.
    if (DynamicLayer* dynamicLayer = sharedDynamicLayer())
    {
        addChild(dynamicLayer);
        dynamicLayer->setVisible(false);
    }
    addRootLayer(MapLayer::sharedMapLayer());
    addRootLayer(UILayer::sharedUILayer());
    // Effects clip like the UI's clipping widgets, so one inside a clipped window stays inside
    // the window's clip, in the window snapshot's pixels too.
    ChartletEffect::setClipFunctions(pushClipRect, popClipRect);
    addRootLayer(sharedPlatformInvoke());

    // The scene is not running yet, so the selector starts paused and goes live when the
    // director makes the scene the running one on the first frame.
    schedule(schedule_selector(MainGame::update), 0);

    startScripts();
    return true;
}

void MainGame::addRootLayer(CCNode* layer)
{
    if (layer)
    {
        addChild(layer);
    }
}

std::string MainGame::resourceRootOf(const std::string& resolvedPath)
{
    std::string root = resolvedPath;
    for (int level = 0; level < 2; ++level)
    {
        size_t slash = root.rfind('/');
        if (slash != std::string::npos)
        {
            root = root.substr(0, slash);
        }
    }
    return root;
}

void MainGame::startScripts()
{
    ScriptHooks::install();
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);

    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    engine->addSearchPath(fileUtils->getAssetsPath());
    std::string firstScript = fileUtils->fullPathFromRelativePath("script/10.dt");
    engine->addSearchPath(resourceRootOf(firstScript).c_str());

    // A missing or failing first script is logged by the engine; the scene runs on without
    // game logic.
    engine->executeString("require 'script/10'");
}

void MainGame::update(float dt)
{
    if (m_bNetPumpEnabled)
    {
        ConnectionManager::sharedConnectionManager()->updateConnection();
    }
}

MainGame::~MainGame()
{
    removeAllChildrenWithCleanup(true);
    CFAnimationCache::sharedAnimationCache()->removeAllAnimations(false);
    CFAnimationCache::purgeSharedAnimationCache();
    GameUICache::purgeGameUICache();
    ConnectionManager::purgeConnectionManager();
    Persistent::purge();
    PlatformInvoke::purge();
    CocosDenshion::SimpleAudioEngine::end();
    // last: what the children's cleanup asks of the scene still finds this one
    if (s_pMainGame == this)
    {
        s_pMainGame = NULL;
    }
}

} // namespace QZRM
