#ifndef __CC_ANIMATION_CACHE_H__
#define __CC_ANIMATION_CACHE_H__

#include "CCObject.h"

NS_CC_BEGIN

class CCAnimation;
class CCDictionary;

// Animations by name.
class CC_DLL CCAnimationCache : public CCObject
{
public:
    CCAnimationCache();
    virtual ~CCAnimationCache();

    static CCAnimationCache* sharedAnimationCache(void);
    static void purgeSharedAnimationCache(void);

    bool init(void);

    void addAnimation(CCAnimation* animation, const char* name);
    void removeAnimationByName(const char* name);
    // Null when no animation has that name.
    CCAnimation* animationByName(const char* name);

    // The "animations" dictionary of an animations plist (format 1 or 2); the frames are
    // looked up in CCSpriteFrameCache (format 2 first loads the listed "spritesheets").
    void addAnimationsWithDictionary(CCDictionary* dictionary);
    void addAnimationsWithFile(const char* plist);

private:
    void parseVersion1(CCDictionary* animations);
    void parseVersion2(CCDictionary* animations);

    CCDictionary* m_pAnimations;
};

NS_CC_END

#endif
