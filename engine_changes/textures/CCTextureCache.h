#ifndef __CCTEXTURE_CACHE_H__
#define __CCTEXTURE_CACHE_H__

#include <string>
#include "CCObject.h"
#include "CCTexture2D.h"

NS_CC_BEGIN

class CCDictionary;
class CCImage;
class TextureFileKind;

// The textures by full path, shared by everything that draws. Main (GL) thread only,
// except the file reading and decoding of addImageAsync, which runs on a loader thread.
// What a file holds and how it is stored comes from its name (TextureFileKind): pictures
// (PNG, JPEG, TIFF; ETC1 ".pkm" decoded in software), PVR textures, and LZMA-packed ".7z"
// files of either.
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
    // Null when the file is missing or cannot be decoded. While the file layer's
    // resource-scramble flag is on, JPEG, PNG and TIFF pictures are unscrambled and ".7z"
    // files read through its decoder.
    CCTexture2D* addImage(const char* fileimage);

    // Reads and decodes the file on the loader thread (pictures as they are stored, ".7z"
    // through the file layer's decoder); the texture is made on the main thread in a
    // scheduled step, one a frame, which then calls target->selector(texture). A file that
    // does not exist is logged and not loaded; one already cached tells the target at once.
    // Every other request completes, loaded or not, and is reported to the script handler.
    // The loader lives as long as the process: requests still waiting when the shared cache
    // is purged complete in the next one, reported to its handler.
    void addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector);

    // The script handler of background loads: called with (loads completed, loads pending,
    // this one included) after each completed load. Replaces (and releases) the one before.
    void registerMutiThreadAddTextureScriptHandler(int nHandler);
    void unregisterMutiThreadAddTextureScriptHandler();

    // Bytes of every cached texture: bits per pixel x width x height / 8, summed.
    int getTexturesTotalBytes();

    // The texture of an image already decoded, cached under key (not cached when key is null).
    CCTexture2D* addUIImage(CCImage* image, const char* key);

    // Null when nothing is cached under the key (a relative path is resolved first).
    CCTexture2D* textureForKey(const char* key);

    void removeAllTextures();
    // Drops textures nobody else retains.
    void removeUnusedTextures();
    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const char* textureKeyName);

    // Logs the character textures (keys holding a role code) with their size and memory,
    // then their total in MB.
    void dumpCachedTextureInfo();

    CCTexture2D* addPVRImage(const char* filename);

    // Re-creates the GL textures after the context was lost (nothing to do on this platform).
    static void reloadAllTextures();

protected:
    void addImageAsyncCallBack(float dt);
    // The texture a background load's result makes (cached), or null.
    CCTexture2D* textureForResult(const std::string& key, CCImage* image, unsigned char* pvrData,
                                  int pvrLength);
    void reportAsyncLoad();
    // A new texture (retained once) of a picture's bytes, or null: silently when they do not
    // decode, with a log line when the texture cannot take them.
    CCTexture2D* textureForPicture(unsigned char* data, int size, TextureFileKind kind,
                                   const char* path);
    // The completion step runs every frame while background loads are pending.
    void scheduleAsyncCompletion(bool scheduled);

    CCDictionary* m_pTextures;
    int m_nAsyncScriptHandler;
    // Background loads completed since the pending count was last 0.
    int m_nAsyncLoadedCount;
};

NS_CC_END

#endif
