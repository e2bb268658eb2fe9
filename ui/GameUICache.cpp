/*
 * Turns a resource path into a fresh widget by copying a kept prototype. A request resolves the
 * path, looks the prototype up, builds and stores it when there is none, and hands out an
 * autoreleased copy. The dictionary's reference is what keeps a prototype alive between requests,
 * and a static flag is up while a copy is made, for code that runs inside the copying.
 */
#include "ui/GameUICache.h"

#include <string>

#include <json/json.h>

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCString.h"
#include "base/JSONReader.h"
#include "ui/GameUI.h"

USING_NS_CC;

namespace QZRM {

static GameUICache* s_sharedCache = NULL;

GameUICache* GameUICache::sharedGameUICache()
{
    if (!s_sharedCache)
    {
        s_sharedCache = new GameUICache();
    }
    return s_sharedCache;
}

void GameUICache::purgeGameUICache()
{
    CC_SAFE_RELEASE_NULL(s_sharedCache);
}

GameUICache::GameUICache()
    : m_pPrototypes(new CCDictionary())
{}

GameUICache::~GameUICache()
{
    m_pPrototypes->release();
}

unsigned int GameUICache::prototypeCount()
{
    return m_pPrototypes->count();
}

void GameUICache::removeAllCaches()
{
    m_pPrototypes->removeAllObjects(false);
}

static bool s_copyingPrototype = false;

bool GameUICache::isCopyingPrototype()
{
    return s_copyingPrototype;
}

namespace {

// Marks the time a prototype is copied, however the copy ends.
class PrototypeCopying
{
public:
    // Remembers the value it found, so when one copy starts another inside it, the end of the
    // inner one leaves the flag true for the outer.
    PrototypeCopying()
        : m_outer(s_copyingPrototype)
    {
        s_copyingPrototype = true;
    }
    ~PrototypeCopying() { s_copyingPrototype = m_outer; }

private:
    bool m_outer;
};

} // namespace

static GameUI* copyOf(GameUI* prototype)
{
    GameUI* copy = NULL;
    {
        PrototypeCopying copying;
        copy = dynamic_cast<GameUI*>(prototype->copy());
    }
    if (copy)
    {
        copy->autorelease();
    }
    return copy;
}

GameUI* GameUICache::createWithFile(const char* path)
{
    if (!path)
    {
        return NULL;
    }
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
    // Two relative paths that resolve to the same file share one prototype.
    GameUI* prototype = dynamic_cast<GameUI*>(m_pPrototypes->objectForKey(fullPath));
    if (!prototype)
    {
        prototype = buildPrototype(path, fullPath.c_str());
        if (!prototype)
        {
            return NULL;
        }
        // not kept: every map change lets the prototypes go
        m_pPrototypes->setObject(prototype, fullPath, 0);
    }
    return copyOf(prototype);
}

GameUI* GameUICache::buildPrototype(const char* path, const char* fullPath)
{
    CCString* text = fullPath[0] ? CCString::createWithContentsOfFile(fullPath) : NULL;
    Json::Value root;
    std::string errors;
    if (!text ||
        !base::JSONReader::parse(text->m_sString, root, base::JSONReader::kWithComments, &errors))
    {
        CCLog("%s", path);
        CCLog("read ui file fail %s", path);
        return NULL;
    }
    std::string fault;
    GameUI* prototype =
        GameUI::createUIFromJson(UIDescriptionReader::rootElementOf(root, &fault), NULL);
    // A root of an unknown class passes this test with a null prototype, which goes back to the
    // caller without a log line.
    if (!fault.empty())
    {
        CCLog("ui file %s is not a UI description: %s", path, fault.c_str());
        return NULL;
    }
    return prototype;
}

} // namespace QZRM
