/*
 * Keeps one shared map from full path to GL texture and fills it from image files, either at once
 * or through a background thread. A synchronous load resolves the path, looks it up, then decodes,
 * uploads and stores. An asynchronous load goes to a queue read by the loader thread, and the
 * decoded image comes back through a second queue that a scheduled callback empties on the main
 * thread. The map holds one reference to a texture per key, and unused textures are recognised by
 * that count. The callback stays scheduled only while loads are pending.
 */
#include "CCTextureCache.h"

#include <ctype.h>
#include <stdio.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCScheduler.h"
#include "CCString.h"
#include "CCTexturePVR.h"
#include "ccMacros.h"

NS_CC_BEGIN

namespace {

// Made on first access. Purging sets it back to null, so a later access starts with a new, empty
// cache.
CCTextureCache* s_pSharedTextureCache = NULL;

std::string lowerCase(const std::string& text)
{
    std::string lower(text);
    for (size_t i = 0; i < lower.size(); i++)
    {
        // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
        // above 127 would give where char is signed.
        lower[i] = (char)tolower((unsigned char)lower[i]);
    }
    return lower;
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The decoder kind of an image file, by its name.
bool imageFormatForPath(const std::string& path, CCImage::EImageFormat* format)
{
    std::string lower = lowerCase(path);
    if (contains(lower, ".png"))
    {
        *format = CCImage::kFmtPng;
    }
    else if (contains(lower, ".jpg") || contains(lower, ".jpeg"))
    {
        *format = CCImage::kFmtJpg;
    }
    else if (contains(lower, ".tif") || contains(lower, ".tiff"))
    {
        *format = CCImage::kFmtTiff;
    }
    else
    {
        // The format is left unset here, so callers must check the result before using it.
        return false;
    }
    return true;
}

// The background loader: one thread reading and decoding files, queues in both
// directions. Textures themselves are made on the main thread (GL lives there).
struct AsyncRequest
{
    std::string fullPath;
    // Retained by addImageAsync for as long as the request is under way; released by the callback
    // after delivery, or by stop(). May be null.
    CCObject* target;
    SEL_CallFuncO selector;
};

struct AsyncResult
{
    AsyncRequest request;
    CCImage* image; // null when the file could not be decoded
};

// Owns the worker thread and both queues. Each queue has its own mutex, and neither is held while
// a file is decoded, so the main thread can add requests and poll for results during a long
// decode.
class AsyncLoader
{
public:
    AsyncLoader()
        : m_quit(false)
        , m_pending(0)
    {}

    ~AsyncLoader() { stop(); }

    void request(const AsyncRequest& request)
    {
        {
            std::lock_guard<std::mutex> lock(m_requestMutex);
            // The thread is not joinable before the first request and after stop(), so in both
            // cases it is started here. The quit flag must be cleared first, or the new thread
            // would return at once.
            if (!m_thread.joinable())
            {
                m_quit = false;
                m_thread = std::thread(&AsyncLoader::run, this);
            }
            m_requests.push_back(request);
        }
        // Counts a load from its request until completed() is called, so it covers queued files,
        // the one being decoded and results not yet taken.
        m_pending++;
        m_wake.notify_one();
    }

    // Does not wait for a decode: it returns false when no result is ready. On success the caller
    // takes over the references to the image and the target.
    bool takeResult(AsyncResult* out)
    {
        std::lock_guard<std::mutex> lock(m_resultMutex);
        if (m_results.empty())
        {
            return false;
        }
        *out = m_results.front();
        m_results.pop_front();
        return true;
    }

    // Main thread only.
    int pending() const { return m_pending; }
    void completed() { m_pending--; }

    // Lets a decode in progress finish, then drops everything still queued without calling
    // selectors. This blocks the caller until the worker has ended.
    void stop()
    {
        {
            // Setting the flag under the mutex keeps it from changing between the worker's check
            // and its going to sleep, where the notification would be lost.
            std::lock_guard<std::mutex> lock(m_requestMutex);
            m_quit = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
        {
            m_thread.join();
        }
        // After the join no other thread uses the queues. What they still hold must be released
        // here, since the callback will not receive it.
        AsyncResult result;
        while (takeResult(&result))
        {
            CC_SAFE_RELEASE(result.image);
            CC_SAFE_RELEASE(result.request.target);
        }
        for (size_t i = 0; i < m_requests.size(); i++)
        {
            CC_SAFE_RELEASE(m_requests[i].target);
        }
        m_requests.clear();
        m_pending = 0;
    }

private:
    void run()
    {
        for (;;)
        {
            AsyncRequest request;
            {
                std::unique_lock<std::mutex> lock(m_requestMutex);
                // The condition is tested again at each wake-up, so a spurious one, or a
                // notification sent before the wait began, does no harm.
                m_wake.wait(lock, [this] { return m_quit || !m_requests.empty(); });
                // Quit is tested before a request is taken, so requests left in the queue stay
                // there for stop() to release.
                if (m_quit)
                {
                    return;
                }
                request = m_requests.front();
                m_requests.pop_front();
            }
            // The request lock is already released here. A failed decode also produces a result,
            // with a null image, so that the pending count can go down again.
            AsyncResult result;
            result.request = request;
            result.image = decode(request.fullPath);
            std::lock_guard<std::mutex> lock(m_resultMutex);
            m_results.push_back(result);
        }
    }

    // Returns an image with one reference that belongs to the caller, or null. PNG, JPEG and TIFF
    // names are accepted; a .pvr name that matches none of these fails here, although addImage can
    // load it.
    static CCImage* decode(const std::string& fullPath)
    {
        CCImage::EImageFormat format;
        if (!imageFormatForPath(fullPath, &format))
        {
            CCLog("unsupported format %s", fullPath.c_str());
            return NULL;
        }
        CCImage* image = new CCImage();
        if (!image->initWithImageFileThreadSafe(fullPath.c_str(), format))
        {
            CCLog("can not load %s", fullPath.c_str());
            image->release();
            return NULL;
        }
        return image;
    }

    std::thread m_thread;
    std::mutex m_requestMutex;
    std::condition_variable m_wake;
    std::deque<AsyncRequest> m_requests;
    std::mutex m_resultMutex;
    std::deque<AsyncResult> m_results;
    // Read and written only under m_requestMutex.
    bool m_quit;
    int m_pending;
};

// Created by the first asynchronous request that misses the cache and deleted with the cache.
AsyncLoader* s_pAsyncLoader = NULL;

} // namespace

CCTextureCache* CCTextureCache::sharedTextureCache()
{
    if (!s_pSharedTextureCache)
    {
        s_pSharedTextureCache = new CCTextureCache();
    }
    return s_pSharedTextureCache;
}

// Gives up the shared reference. The destructor, which also stops the loader, runs when that was
// the last one.
void CCTextureCache::purgeSharedTextureCache()
{
    CC_SAFE_RELEASE_NULL(s_pSharedTextureCache);
}

CCTextureCache::CCTextureCache()
{
    m_pTextures = new CCDictionary();
}

CCTextureCache::~CCTextureCache()
{
    if (s_pAsyncLoader)
    {
        // The callback is scheduled only while loads are pending, so with a count of zero there is
        // nothing to unschedule.
        if (s_pAsyncLoader->pending() > 0)
        {
            CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
                schedule_selector(CCTextureCache::addImageAsyncCallBack), this);
        }
        // Deleting the loader joins its thread, so this can wait for a decode to finish.
        delete s_pAsyncLoader;
        s_pAsyncLoader = NULL;
    }
    CC_SAFE_RELEASE(m_pTextures);
}

const char* CCTextureCache::description()
{
    // The buffer is static: the next call overwrites the text, and callers must not free it.
    static char text[100];
    snprintf(text, sizeof(text), "<CCTextureCache | Number of textures = %u>",
             m_pTextures->count());
    return text;
}

// The copy retains its textures too. Until it is released, removeUnusedTextures sees a count above
// one and keeps them.
CCDictionary* CCTextureCache::snapshotTextures()
{
    CCDictionary* snapshot = new CCDictionary();
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pTextures, element)
    {
        snapshot->setObject(element->getObject(), element->getStrKey());
    }
    snapshot->autorelease();
    return snapshot;
}

// When the texture is already cached, the selector runs before this method returns; otherwise it
// runs in a later scheduled step. Callers must be ready for both. A null path returns without a
// call.
void CCTextureCache::addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector)
{
    if (!path)
    {
        return;
    }
    // The full path serves as the lookup key here and travels with the request, so the callback
    // stores the texture under the same key.
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
    CCTexture2D* texture = (CCTexture2D*)m_pTextures->objectForKey(fullPath);
    if (texture)
    {
        if (target && selector)
        {
            (target->*selector)(texture);
        }
        return;
    }
    if (!s_pAsyncLoader)
    {
        s_pAsyncLoader = new AsyncLoader();
    }
    // This must come before request(), which raises the count. Only the step from zero to one
    // schedules the callback; interval 0 runs it every frame.
    if (s_pAsyncLoader->pending() == 0)
    {
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(CCTextureCache::addImageAsyncCallBack), this, 0, false);
    }
    // Keeps the target alive until its load is delivered, even if its owner lets it go meanwhile.
    CC_SAFE_RETAIN(target);
    AsyncRequest request = {fullPath, target, selector};
    s_pAsyncLoader->request(request);
}

// One finished load per frame becomes a texture.
void CCTextureCache::addImageAsyncCallBack(float dt)
{
    AsyncResult result;
    // With no result ready yet, the callback stays scheduled and tries again next frame.
    if (!s_pAsyncLoader || !s_pAsyncLoader->takeResult(&result))
    {
        return;
    }
    const std::string& key = result.request.fullPath;
    CCTexture2D* texture = NULL;
    if (result.image)
    {
        // A synchronous addImage may have loaded the same file meanwhile.
        texture = (CCTexture2D*)m_pTextures->objectForKey(key);
        // If the key is already filled, that texture is delivered and the decoded image is simply
        // released.
        if (!texture)
        {
            texture = new CCTexture2D();
            if (texture->initWithImage(result.image))
            {
                m_pTextures->setObject(texture, key);
                // The dictionary now holds its own reference, so the one from new is given up. The
                // count of 1 that remains is what removeUnusedTextures looks for.
                texture->release();
            }
            else
            {
                CCLog("cocos2d: Couldn't add image:%s in CCTextureCache", key.c_str());
                texture->release();
                texture = NULL;
            }
        }
        result.image->release();
    }
    // A failed load still completes, so its target is released and the step can end.
    CCObject* target = result.request.target;
    // On failure the selector is not called; the target is only released and gets no notice of the
    // error.
    if (target)
    {
        if (texture && result.request.selector)
        {
            (target->*result.request.selector)(texture);
        }
        target->release();
    }
    // Counted down after the selector has run. If the selector requests another image, the count
    // is still above zero and the callback is not scheduled twice. With two loads pending, the
    // first leaves 1 and keeps the callback; the second leaves 0 and ends it.
    s_pAsyncLoader->completed();
    if (s_pAsyncLoader->pending() == 0)
    {
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(CCTextureCache::addImageAsyncCallBack), this);
    }
}

// The result belongs to the cache. A caller that keeps it must retain it, or removeUnusedTextures
// may free it.
CCTexture2D* CCTextureCache::addImage(const char* path)
{
    if (!path || !*path)
    {
        return NULL;
    }
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
    if (fullPath.empty())
    {
        return NULL;
    }
    CCTexture2D* texture = (CCTexture2D*)m_pTextures->objectForKey(fullPath);
    if (texture)
    {
        return texture;
    }
    std::string lower = lowerCase(path);
    // Tested before the image formats because imageFormatForPath does not know .pvr and would
    // report failure.
    if (contains(lower, ".pvr"))
    {
        return addPVRImage(fullPath.c_str());
    }
    CCImage::EImageFormat format;
    if (!imageFormatForPath(lower, &format))
    {
        CCLog("cocos2d: Couldn't add image:%s in CCTextureCache", path);
        return NULL;
    }
    unsigned long size = 0;
    unsigned char* data =
        CCFileUtils::sharedFileUtils()->getFileData(fullPath.c_str(), "rb", &size);
    CCImage image;
    // The null test comes first, so an unreadable file is never passed to the decoder. The
    // delete[] that follows is harmless on null.
    bool decoded = data && image.initWithImageData(data, (int)size, format);
    delete[] data;
    if (!decoded)
    {
        CCLog("cocos2d: Couldn't add image:%s in CCTextureCache", path);
        return NULL;
    }
    texture = new CCTexture2D();
    if (!texture->initWithImage(&image))
    {
        CCLog("cocos2d: Couldn't add image:%s in CCTextureCache", path);
        texture->release();
        return NULL;
    }
    m_pTextures->setObject(texture, fullPath);
    texture->release();
    return texture;
}

CCTexture2D* CCTextureCache::addPVRImage(const char* path)
{
    if (!path)
    {
        return NULL;
    }
    std::string key = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
    CCTexture2D* texture = (CCTexture2D*)m_pTextures->objectForKey(key);
    if (texture)
    {
        return texture;
    }
    texture = new CCTexture2D();
    if (!texture->initWithPVRFile(key.c_str()))
    {
        CCLog("cocos2d: Couldn't add PVRImage:%s in CCTextureCache", key.c_str());
        texture->release();
        return NULL;
    }
    m_pTextures->setObject(texture, key);
    texture->release();
    return texture;
}

// A texture already cached under the key wins, and the image passed in is then ignored.
CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key)
{
    std::string fullKey;
    if (key)
    {
        fullKey = CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(key);
        CCTexture2D* cached = (CCTexture2D*)m_pTextures->objectForKey(fullKey);
        if (cached)
        {
            return cached;
        }
    }
    CCTexture2D* texture = new CCTexture2D();
    if (!texture->initWithImage(image))
    {
        CCLog("cocos2d: Couldn't add UIImage in CCTextureCache");
        texture->release();
        return NULL;
    }
    if (key)
    {
        m_pTextures->setObject(texture, fullKey);
    }
    // With a key, the dictionary's reference keeps the texture alive. Without one, the caller must
    // retain it before the autorelease pool is drained.
    texture->autorelease();
    return texture;
}

CCTexture2D* CCTextureCache::textureForKey(const char* key)
{
    if (!key)
    {
        return NULL;
    }
    return (CCTexture2D*)m_pTextures->objectForKey(
        CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(key));
}

// Textures retained elsewhere live on outside the cache, so loading the same file again makes a
// second texture.
void CCTextureCache::removeAllTextures()
{
    m_pTextures->removeAllObjects();
}

void CCTextureCache::removeUnusedTextures()
{
    // Keys are collected first and removed afterwards, so the dictionary does not change while it
    // is being walked.
    std::vector<std::string> unused;
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pTextures, element)
    {
        // A count of 1 means that only the dictionary holds the texture.
        if (element->getObject()->retainCount() == 1)
        {
            unused.push_back(element->getStrKey());
        }
    }
    for (size_t i = 0; i < unused.size(); i++)
    {
        m_pTextures->removeObjectForKey(unused[i]);
    }
}

void CCTextureCache::removeTexture(CCTexture2D* texture)
{
    if (!texture)
    {
        return;
    }
    // One texture may be stored under several keys, so all of them are looked up and removed.
    CCArray* keys = m_pTextures->allKeysForObject(texture);
    m_pTextures->removeObjectsForKeys(keys);
}

void CCTextureCache::removeTextureForKey(const char* textureKeyName)
{
    if (!textureKeyName)
    {
        return;
    }
    m_pTextures->removeObjectForKey(
        CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(textureKeyName));
}

void CCTextureCache::reloadAllTextures() {}

void CCTextureCache::dumpCachedTextureInfo()
{
    unsigned int count = 0;
    unsigned long totalBytes = 0;
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pTextures, element)
    {
        CCTexture2D* texture = (CCTexture2D*)element->getObject();
        unsigned int bpp = texture->bitsPerPixelForFormat();
        // Multiplies before dividing, because a format of 4 bits per pixel would otherwise give 4
        // / 8 = 0. A 1024 x 1024 texture at 32 bits gives 4194304 bytes, logged as 4096 KB.
        unsigned long bytes =
            (unsigned long)texture->getPixelsWide() * texture->getPixelsHigh() * bpp / 8;
        totalBytes += bytes;
        count++;
        CCLog("cocos2d: \"%s\" rc=%lu id=%lu %lu x %lu @ %ld bpp => %lu KB", element->getStrKey(),
              (unsigned long)texture->retainCount(), (unsigned long)texture->getName(),
              (unsigned long)texture->getPixelsWide(), (unsigned long)texture->getPixelsHigh(),
              (long)bpp, bytes / 1024);
    }
    CCLog("cocos2d: CCTextureCache dumpDebugInfo: %ld textures, for %lu KB (%.2f MB)", (long)count,
          totalBytes / 1024, totalBytes / (1024.0 * 1024.0));
}

NS_CC_END
