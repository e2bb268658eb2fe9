/*
 * Keeps named animations in a dictionary behind one shared instance, and fills it from code or
 * from property lists. Loading from a file reads a dictionary, loads the sprite sheets it names,
 * then hands its animations to the parser for its format version. The parsers look sprite frames
 * up by name in the shared CCSpriteFrameCache, so the sheets have to be loaded first. Entries that
 * cannot be used are logged or skipped, and parsing goes on with the next.
 */
#include "CCAnimationCache.h"

#include "CCAnimation.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCString.h"
#include "ccMacros.h"

NS_CC_BEGIN

namespace {

// Owns one reference to the shared cache, given up in purgeSharedAnimationCache.
CCAnimationCache* s_pSharedAnimationCache = NULL;

} // namespace

// Creates the cache on first use and runs init, without which there is no dictionary to store
// into.
CCAnimationCache* CCAnimationCache::sharedAnimationCache(void)
{
    if (!s_pSharedAnimationCache)
    {
        s_pSharedAnimationCache = new CCAnimationCache();
        s_pSharedAnimationCache->init();
    }
    return s_pSharedAnimationCache;
}

void CCAnimationCache::purgeSharedAnimationCache(void)
{
    // Also nulls the pointer, so the next sharedAnimationCache call builds a new, empty cache
    // instead of returning a released one.
    CC_SAFE_RELEASE_NULL(s_pSharedAnimationCache);
}

CCAnimationCache::CCAnimationCache()
    : m_pAnimations(NULL)
{}

CCAnimationCache::~CCAnimationCache()
{
    CC_SAFE_RELEASE(m_pAnimations);
}

bool CCAnimationCache::init()
{
    m_pAnimations = new CCDictionary();
    return true;
}

void CCAnimationCache::addAnimation(CCAnimation* animation, const char* name)
{
    if (!animation || !name)
    {
        return;
    }
    // The dictionary retains the animation; adding another under the same name replaces the
    // earlier one.
    m_pAnimations->setObject(animation, name);
}

void CCAnimationCache::removeAnimationByName(const char* name)
{
    if (!name)
    {
        return;
    }
    m_pAnimations->removeObjectForKey(name);
}

// Returns null for an unknown name. The caller gets no reference of its own and must retain the
// animation to keep it beyond its removal from the cache.
CCAnimation* CCAnimationCache::animationByName(const char* name)
{
    if (!name)
    {
        return NULL;
    }
    return (CCAnimation*)m_pAnimations->objectForKey(name);
}

void CCAnimationCache::parseVersion1(CCDictionary* animations)
{
    CCSpriteFrameCache* frameCache = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCDictElement* element = NULL;
    CCDICT_FOREACH(animations, element)
    {
        CCDictionary* animationDict = dynamic_cast<CCDictionary*>(element->getObject());
        // A wrong type is treated like a missing entry: the cast gives null and the animation is
        // skipped.
        CCArray* frameNames =
            animationDict ? dynamic_cast<CCArray*>(animationDict->objectForKey("frames")) : NULL;
        if (!frameNames)
        {
            CCLog("cocos2d: CCAnimationCache: Animation '%s' found in dictionary without any "
                  "frames - cannot add to "
                  "animation cache.",
                  element->getStrKey());
            continue;
        }
        float delay = animationDict->valueForKey("delay")->floatValue();
        CCArray* frames = CCArray::createWithCapacity(frameNames->count());
        CCObject* object = NULL;
        CCARRAY_FOREACH(frameNames, object)
        {
            CCString* frameName = dynamic_cast<CCString*>(object);
            CCSpriteFrame* spriteFrame =
                frameName ? frameCache->spriteFrameByName(frameName->getCString()) : NULL;
            if (!spriteFrame)
            {
                CCLog("cocos2d: CCAnimationCache: Animation '%s' refers to frame '%s' which is not "
                      "currently in the "
                      "CCSpriteFrameCache. This frame will not be added to the animation.",
                      element->getStrKey(), frameName ? frameName->getCString() : "");
                // Only this frame is dropped; the rest of the animation is still built.
                continue;
            }
            CCAnimationFrame* animationFrame = new CCAnimationFrame();
            animationFrame->initWithSpriteFrame(spriteFrame, 1, NULL);
            frames->addObject(animationFrame);
            animationFrame->release();
        }
        // With no frame found there is nothing to show, so the name is left out of the cache.
        if (frames->count() == 0)
        {
            CCLog("cocos2d: CCAnimationCache: None of the frames for animation '%s' were found in "
                  "the "
                  "CCSpriteFrameCache. Animation is not being added to the Animation Cache.",
                  element->getStrKey());
            continue;
        }
        // Some frames were dropped, for example 3 found out of 4 named. This is only logged, and
        // the shorter animation is added all the same.
        if (frames->count() != frameNames->count())
        {
            CCLog("cocos2d: CCAnimationCache: An animation in your dictionary refers to a frame "
                  "which is not in the "
                  "CCSpriteFrameCache. Some or all of the frames for the animation '%s' may be "
                  "missing.",
                  element->getStrKey());
        }
        addAnimation(CCAnimation::create(frames, delay, 1), element->getStrKey());
    }
}

// Reads the richer format, in which each frame is a dictionary with its own sprite frame name,
// delay units and optional notification data, and the animation sets the unit length, loop count
// and restore flag.
void CCAnimationCache::parseVersion2(CCDictionary* animations)
{
    CCSpriteFrameCache* frameCache = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCDictElement* element = NULL;
    CCDICT_FOREACH(animations, element)
    {
        const char* name = element->getStrKey();
        CCDictionary* animationDict = dynamic_cast<CCDictionary*>(element->getObject());
        CCArray* frameArray =
            animationDict ? dynamic_cast<CCArray*>(animationDict->objectForKey("frames")) : NULL;
        if (!frameArray)
        {
            CCLog("cocos2d: CCAnimationCache: Animation '%s' found in dictionary without any "
                  "frames - cannot add to "
                  "animation cache.",
                  name);
            continue;
        }
        // Kept as a string so that a missing value can be told apart from an explicit 0 further
        // down.
        const CCString* loops = animationDict->valueForKey("loops");
        bool restoreOriginalFrame = animationDict->valueForKey("restoreOriginalFrame")->boolValue();

        CCArray* frames = CCArray::createWithCapacity(frameArray->count());
        CCObject* object = NULL;
        CCARRAY_FOREACH(frameArray, object)
        {
            CCDictionary* entry = dynamic_cast<CCDictionary*>(object);
            if (!entry)
            {
                continue;
            }
            const char* spriteFrameName = entry->valueForKey("spriteframe")->getCString();
            CCSpriteFrame* spriteFrame = frameCache->spriteFrameByName(spriteFrameName);
            if (!spriteFrame)
            {
                CCLog("cocos2d: CCAnimationCache: Animation '%s' refers to frame '%s' which is not "
                      "currently in the "
                      "CCSpriteFrameCache. This frame will not be added to the animation.",
                      name, spriteFrameName);
                continue;
            }
            float delayUnits = entry->valueForKey("delayUnits")->floatValue();
            // Stays null when the entry has no "notification" dictionary, which the frame accepts
            // as no user info.
            CCDictionary* userInfo =
                dynamic_cast<CCDictionary*>(entry->objectForKey("notification"));
            CCAnimationFrame* animationFrame = new CCAnimationFrame();
            animationFrame->initWithSpriteFrame(spriteFrame, delayUnits, userInfo);
            frames->addObject(animationFrame);
            animationFrame->release();
        }
        float delayPerUnit = animationDict->valueForKey("delayPerUnit")->floatValue();
        CCAnimation* animation = new CCAnimation();
        // A missing loop count means one pass, while a written one is used as it stands, 0
        // included.
        animation->initWithAnimationFrames(frames, delayPerUnit,
                                           loops->length() != 0 ? loops->intValue() : 1);
        animation->setRestoreOriginalFrame(restoreOriginalFrame);
        addAnimation(animation, name);
        // The cache's dictionary now holds the animation, so the reference from new is dropped.
        animation->release();
    }
}

void CCAnimationCache::addAnimationsWithDictionary(CCDictionary* dictionary)
{
    CCDictionary* animations =
        dictionary ? dynamic_cast<CCDictionary*>(dictionary->objectForKey("animations")) : NULL;
    // Also catches a null dictionary, so the code below can use it without a further check.
    if (!animations)
    {
        CCLog("cocos2d: CCAnimationCache: No animations were found in provided dictionary.");
        return;
    }
    // A dictionary without "properties" is read as version 1.
    int version = 1;
    CCDictionary* properties = dynamic_cast<CCDictionary*>(dictionary->objectForKey("properties"));
    if (properties)
    {
        version = properties->valueForKey("format")->intValue();
        CCArray* spritesheets = dynamic_cast<CCArray*>(properties->objectForKey("spritesheets"));
        CCObject* object = NULL;
        // The sheets must be loaded before the parsers run, because those find sprite frames only
        // in the sprite frame cache. Without a "spritesheets" array nothing is loaded, and the
        // frames must already be there.
        CCARRAY_FOREACH(spritesheets, object)
        {
            CCString* sheet = dynamic_cast<CCString*>(object);
            if (sheet)
            {
                // The name is passed on as written, not combined with the location of the
                // animation file.
                CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                    sheet->getCString());
            }
        }
    }
    switch (version)
    {
    case 1:
        parseVersion1(animations);
        break;
    case 2:
        parseVersion2(animations);
        break;
    // An unsupported format, such as 3, adds no animations, though any sheets it listed have been
    // requested by now.
    default:
        CCLog("cocos2d: CCAnimationCache: Invalid animation format %d", version);
        break;
    }
}

// Turns the name into a full path, reads the dictionary and passes it to
// addAnimationsWithDictionary. A null name or an unreadable file is logged and leaves the cache as
// it was.
void CCAnimationCache::addAnimationsWithFile(const char* plist)
{
    if (!plist)
    {
        CCLog("cocos2d: CCAnimationCache: Invalid texture file name");
        return;
    }
    const char* path = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(plist);
    CCDictionary* dict = CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path);
    if (!dict)
    {
        CCLog("cocos2d: CCAnimationCache: Couldn't open file %s", plist);
        return;
    }
    addAnimationsWithDictionary(dict);
}

NS_CC_END
