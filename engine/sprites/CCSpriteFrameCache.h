#ifndef __SPRITE_CCSPRITE_FRAME_CACHE_H__
#define __SPRITE_CCSPRITE_FRAME_CACHE_H__

#include <set>
#include <string>
#include "CCObject.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"

NS_CC_BEGIN

class CCDictionary;
class CCArray;
class CCSprite;

// Sprite frames by name, read from the frame lists ("frames" and "metadata" of a plist,
// formats 0 to 3) that atlas tools write.
class CC_DLL CCSpriteFrameCache : public CCObject
{
public:
    CCSpriteFrameCache();
    virtual ~CCSpriteFrameCache();

    bool init(void);

    static CCSpriteFrameCache* sharedSpriteFrameCache(void);
    static void purgeSharedSpriteFrameCache(void);

    // The texture is the plist's "metadata"/"textureFileName", else the plist's name
    // with ".png". A plist already read is not read again.
    void addSpriteFramesWithFile(const char* pszPlist);
    void addSpriteFramesWithFile(const char* plist, const char* textureFileName);
    void addSpriteFramesWithFile(const char* pszPlist, CCTexture2D* pobTexture);
    void addSpriteFrame(CCSpriteFrame* pobFrame, const char* pszFrameName);

    void removeSpriteFrames(void);
    void removeUnusedSpriteFrames(void);
    void removeSpriteFrameByName(const char* pszName);
    void removeSpriteFramesFromFile(const char* plist);
    void removeSpriteFramesFromTexture(CCTexture2D* texture);

    // Null (with a log line) when no frame has that name or alias.
    CCSpriteFrame* spriteFrameByName(const char* pszName);

private:
    void addSpriteFramesWithDictionary(CCDictionary* pobDictionary, CCTexture2D* pobTexture);
    void removeSpriteFramesFromDictionary(CCDictionary* dictionary);

protected:
    CCDictionary* m_pSpriteFrames;
    CCDictionary* m_pSpriteFramesAliases;
    std::set<std::string>* m_pLoadedFileNames;
};

NS_CC_END

#endif
