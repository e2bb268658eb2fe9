#ifndef __CCTEXTURE_CACHE_H__
#define __CCTEXTURE_CACHE_H__

#include <string>
#include "CCObject.h"
#include "CCTexture2D.h"

NS_CC_BEGIN

class CCDictionary;
class CCImage;

// The textures by full path, shared by everything that draws. Main (GL) thread only,
// except the file reading and decoding of addImageAsync, which runs on a loader thread.
class CC_DLL CCTextureCache : public CCObject
{
public:
    CCTextureCache();
    virtual ~CCTextureCache();

    const char* description(void);

    // A copy of the key -> texture dictionary (autoreleased).
    CCDictionary* snapshotTextures();

    static CCTextureCache* sharedTextureCache();
    static void purgeSharedTextureCache();

    // The texture of the image file (resolved through CCFileUtils), loaded on first use.
    // Null when the file is missing or cannot be decoded.
    CCTexture2D* addImage(const char* fileimage);

    // Reads and decodes the file on the loader thread; the texture is made on the main
    // thread in a scheduled step, which then calls target->selector(texture).
    void addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector);

    // The texture of an image already decoded, cached under key (not cached when key is null).
    CCTexture2D* addUIImage(CCImage* image, const char* key);

    // Null when nothing is cached under the key (a relative path is resolved first).
    CCTexture2D* textureForKey(const char* key);

    void removeAllTextures();
    // Drops textures nobody else retains.
    void removeUnusedTextures();
    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const char* textureKeyName);

    // Logs every cached texture with its size and memory, then the totals.
    void dumpCachedTextureInfo();

    CCTexture2D* addPVRImage(const char* filename);

    // Re-creates the GL textures after the context was lost (nothing to do on this platform).
    static void reloadAllTextures();

protected:
    void addImageAsyncCallBack(float dt);

    CCDictionary* m_pTextures;
};

NS_CC_END

#endif
